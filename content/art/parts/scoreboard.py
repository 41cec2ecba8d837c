"""Where things stand on the in-level scoreboard, in screen units. Its picture and its layout both follow this."""

SIZE = (768, 284)

# The HUD draws the objective icons and sends off the bonus blocks at these fixed points.
OBJECTIVES = ((130, 140), (210, 140), (130, 210), (210, 210))
MOVES = (603, 209)

SCORE = (603, 121)
SCORE_DIGIT = (40, 50)
MOVES_DIGIT = (56, 66)

# The HUD puts the star marks 95 from the meter's centre, just outside its window.
METER = (384, 176)
METER_INNER = 52
METER_OUTER = 86

# The view puts a power-up's tooltip over the scoreboard, with its corner here.
TOOLTIP = (55, 30)
TOOLTIP_ICON = (384, 100)


def digit_centres(centre, digit_size, count):
    """From the units leftwards."""
    x, y = centre
    return [(x + ((count - 1) / 2 - place) * digit_size[0], y) for place in range(count)]
