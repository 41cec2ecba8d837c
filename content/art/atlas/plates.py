"""The level plates in their three states, their stars, and the pointer."""

from scenery.batsman import head
from scenery.draw import WHITE, circle, clipped, edge, ellipse, group, line, picture, place, rect, shape, star

PLATE = 104


def _plate(rim, face, radius, *details, halo=""):
    """A thick disc: a rim round a domed face."""
    inner = radius - 7
    disc = [
        group(circle(0, 5, radius, f"{rim}_deep", **edge("ink", 3)), filter="shadow"),
        circle(0, 0, radius, f"{rim}-down", **edge("ink", 3)),
        circle(0, 0, inner, f"{face}-round", **edge(f"{face}_deep", 2)),
        ellipse(-5, -inner * 0.56, inner * 0.6, inner * 0.32, "gloss", opacity=0.75),
    ]
    return picture(PLATE, PLATE, place(PLATE / 2, PLATE / 2 - 2, halo, disc, details))


def _seam():
    stitches = [
        line(f"M{side * 17}-34Q{side * 35} 0 {side * 17} 34", "cream", 4, stroke_dasharray="0.1 6.5")
        for side in (-1, 1)
    ]
    return clipped("leather", circle(0, 0, 32, WHITE), stitches)


def _padlock():
    shackle = "M-6-4V-9A6 6 0 0 1 6-9V-4"
    return place(
        0,
        35,
        line(shackle, "ink", 7),
        line(shackle, "steel", 3),
        rect(-11, -6, 22, 17, "steel-down", 4, **edge("ink", 2.5)),
        line("M0 0V5", "ink", 3.5),
    )


def _pointer():
    """A pin with the batsman's face; its tip is at the foot of the picture."""
    pin = shape("M0 55Q-9 42-22 31A38 38 0 1 1 22 31Q9 42 0 55Z", "gold-down", **edge("ink", 3))
    window = circle(0, 0, 31, "cream_light", **edge("gold_deep", 2))
    return picture(100, 104, place(50, 42, group(pin, filter="shadow"), window, place(-1, 0, head(), scale=0.3)))


def pictures():
    yield "map_plate_locked", _plate("steel", "slate", 34, _padlock())
    yield "map_plate_open", _plate("cream", "blue", 40, halo=circle(0, 2, 47, "yellow_light", filter="blur-3"))
    yield "map_plate_won", _plate("gold", "red", 40, _seam())
    yield "map_star_won", picture(36, 36, star(18, 19, 32, "yellow-round", **edge("ink", 8)))
    yield "map_star_empty", picture(36, 36, star(18, 19, 30, "night", **edge("ink", 8)))
    yield "map_pointer", _pointer()
