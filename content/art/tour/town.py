"""Houses, stalls, traffic, boats and signs."""

from scenery import title
from scenery.draw import (
    BRIGHTS,
    WHITE,
    circle,
    edge,
    ellipse,
    figure,
    label,
    line,
    mirrored,
    place,
    rect,
    shape,
    spaced,
)

from .masonry import arch, dome, ledge, pennant, storey, wall, windows
from .props import prop


@prop(76, 66)
def cottage(colour="cream", roof="brick"):
    return [
        wall(colour, 0, 0, 60, 36),
        arch(-12, 0, 14, 24, "wood_deep"),
        rect(6, -25, 14, 13, "sky_deep", 2, **edge(WHITE, 2)),
        shape("M-39-32L-25-63H25L39-32Z", f"{roof}-down", **edge(f"{roof}_deep", 1.8)),
        line("M-22-34l7-27M-7-34l2-27M8-34l-2-27M23-34l-7-27", f"{roof}_deep", 1.2, opacity=0.5),
    ]


@prop(70, 88)
def town_house(colour, glass="night_light"):
    return [
        storey(colour, -8, 40, 42, 30, "cream"),
        windows(glass, -10, 43, 32, 22, 2, 1),
        dome("cream", -8, 74, 20),
        storey(colour, 0, 0, 64, 40, "cream"),
        arch(14, 0, 14, 26, f"{colour}_deep"),
        windows(glass, -13, 10, 30, 22, 2, 1),
    ]


@prop(64, 170)
def high_rise(colour, floors=8, glass="sky_light"):
    height = 18 * floors + 10
    return [
        line(f"M8 {-height}v-30", "steel_deep", 2),
        wall("steel", 0, height, 30, 14),
        storey(colour, 0, 0, 58, height, "steel"),
        windows(glass, -4, 16, 44, height - 24, 3, floors),
        rect(-12, -13, 16, 13, f"{colour}_deep"),
    ]


def _awning(colour, half, top, bottom):
    for index, (left, right) in enumerate(zip(spaced(-half, half, 7), spaced(-half, half, 7)[1:])):
        outline = f"M{left * 0.7:.1f} {top}H{right * 0.7:.1f}L{right:.1f} {bottom}Q{(left + right) / 2:.1f} {bottom + 9} {left:.1f} {bottom}Z"
        yield shape(outline, WHITE if index % 2 else colour, **edge(f"{colour}_deep", 1))


@prop(70, 64)
def stall(colour):
    wares = [
        circle(x, -21, 5.5, f"{fruit}-round")
        for x, fruit in zip(spaced(-20, 20, 5), ("orange", "green", "red", "yellow", "pink"))
    ]
    return [rect(-26, -46, 52, 30, "wood_deep"), wares, wall("wood", 0, 0, 58, 19), _awning(colour, 36, -62, -44)]


@prop(86, 80)
def tent(colour):
    return [
        wall("cream", 0, 0, 70, 32),
        arch(0, 0, 22, 27, f"{colour}_deep"),
        pennant(0, 62, colour, 18),
        shape("M-44-30Q-14-42 0-66Q14-42 44-30Q0-22-44-30Z", f"{colour}-down", **edge(f"{colour}_deep")),
        mirrored(shape("M0-64Q6-42 9-27L23-28Q9-42 0-64Z", "cream_light")),
    ]


@prop(56, 54)
def parasol(colour):
    return [
        place(14, 4, rect(-20, -7, 40, 13, f"{colour}_light", 2, **edge(WHITE)), turn=-12),
        place(
            0,
            0,
            line("M0 0V-40", "wood_deep", 2.5),
            shape("M-28-34Q0-72 28-34Q0-40-28-34Z", colour, **edge(f"{colour}_deep")),
            shape("M-10-37Q-8-50 0-53Q8-50 10-37Z", WHITE),
            turn=-10,
        ),
    ]


@prop(20, 70)
def street_lamp():
    return [
        ellipse(0, 0, 46, 20, "lamplight"),
        line("M0 0V-54", "night_deep", 4),
        circle(0, -60, 34, "lamplight"),
        circle(0, -60, 8, "yellow_light", **edge("gold", 2)),
    ]


def _wheel(x, radius=7):
    return [circle(x, -radius, radius, "ink"), circle(x, -radius, radius * 0.45, "steel")]


@prop(60, 46)
def rickshaw():
    return [
        shape("M-26-20V-36Q-26-45-16-45H12Q18-45 23-24Z", "yellow-down", **edge("yellow_deep")),
        shape("M-15-22V-37H0V-22ZM4-22V-37H13L18-22Z", "night"),
        shape("M-27-23H24Q30-16 26-8H-27Z", "green-down", **edge("green_deep")),
        _wheel(-15),
        _wheel(20),
        circle(27, -19, 2.6, WHITE),
    ]


@prop(76, 40)
def taxi():
    return [
        shape("M-36-8Q-38-23-25-24Q-20-39-4-39Q12-39 17-25Q37-24 36-8Z", "yellow-down", **edge("yellow_deep")),
        shape("M-20-25Q-16-35-6-35V-25ZM-2-25V-35Q8-35 12-25Z", "night_light"),
        line("M-34-18H33", "blue_dark", 2.5),
        _wheel(-20),
        _wheel(21),
    ]


@prop(96, 68)
def double_decker():
    return [
        rect(-46, -66, 92, 59, "red-down", 8, **edge("red_deep")),
        rect(-45, -40, 90, 4, "cream"),
        windows("sky_light", 0, 41, 88, 22, 5, 1),
        windows("sky_light", 0, 16, 88, 22, 5, 1),
        _wheel(-27, 8),
        _wheel(27, 8),
    ]


@prop(72, 56)
def tractor():
    return [
        line("M18-30V-46M-24-28V-52M-4-28V-52", "ink", 2.6),
        ledge("yellow", -14, 50, 32, 5),
        shape("M-24-34H-4V-31H28Q33-30 33-12H-24Z", "red-down", **edge("red_deep")),
        _wheel(-17, 16),
        _wheel(24, 9),
    ]


def _carriage(colour, width):
    half = width / 2
    return [
        [_wheel(x, 6) for x in (14 - half, 28 - half, half - 28, half - 14)],
        rect(-half, -48, width, 41, "cream-down", 9, **edge(f"{colour}_deep")),
        rect(-half, -22, width, 15, f"{colour}-down", 3, **edge(f"{colour}_deep")),
        rect(4 - half, -53, width - 8, 9, colour, 4, **edge(f"{colour}_deep")),
        windows("night_light", 0, 22, width - 10, 22, round(width / 19), 1),
    ]


@prop(380, 66, shadow=False)
def train(colour):
    collector = line("M-14-54L0-62-12-70M-20-70H2", "ink", 2)
    return [
        line("M-150-16H150", "ink", 5),
        [place(x, 0, _carriage(colour, 120)) for x in (-126, 0, 126)],
        place(-140, 0, collector),
    ]


@prop(100, 76)
def tram():
    return [line("M6-52L-22-78", "ink", 2), _carriage("blue", 100), circle(50, -15, 3, "yellow_light")]


@prop(90, 70, depth=44, shadow=False)
def waterfall():
    """Falls from a brow 70 above its foot into a pool."""
    spray = [circle(x, y, radius, WHITE) for x, y, radius in ((-22, 2, 9), (-8, 5, 11), (9, 4, 10), (23, 1, 8))]
    return [
        ellipse(0, 14, 66, 26, "sky-down", **edge("pitch_light", 6)),
        ellipse(0, -84, 46, 15, "sky_dark", **edge("pitch_light", 5)),
        shape("M-20-80Q0-74 20-80Q25-50 25 2H-25Q-25-50-20-80Z", "sky"),
        line("M-14-68V-34M-3-58V-8M9-70V-44M16-36V-6M-17-22V-4", "sky_light", 3.5),
        spray,
    ]


@prop(180, 90, shadow=False)
def fairy_lights():
    """A string of lamps between two poles."""
    bulbs = [(x, -52 - x * x / 290) for x in spaced(-72, 72, 9)]
    return [
        mirrored(line("M86 0V-80", "night_deep", 4)),
        line("M-86-80Q0-30 86-80", "night_deep", 1.6),
        [
            [circle(x, y, 15, "lamplight"), circle(x, y, 4.4, f"{colour}_light", **edge(colour))]
            for (x, y), colour in zip(bulbs, BRIGHTS + BRIGHTS)
        ],
    ]


@prop(74, 70, shadow=False)
def boat(sail=None):
    rig = [
        line("M0-8V-66", "wood_deep", 2.4),
        shape("M3-66Q30-44 30-16H3Z", f"{sail}-down", **edge(f"{sail}_deep")),
        shape("M-3-56Q-16-40-25-16H-3Z", WHITE, **edge("steel_dark")),
    ]
    cabin = shape("M-16-8Q-16-28 0-28H8Q20-28 20-8Z", "gold-down", **edge("gold_deep"))
    return [
        ellipse(0, 3, 44, 7, "sky_light", opacity=0.6),
        rig if sail else cabin,
        shape("M-38-16Q0-6 40-18Q32 4 16 4H-18Q-32 2-38-16Z", "wood_dark", **edge("wood_deep")),
        line("M-31-9Q0-2 33-10", "cream", 2.4),
    ]


@prop(90, 130, shadow=False)
def hot_air_balloon(colour):
    def envelope(half, fill):
        return shape(
            f"M{-half / 4} -34C{-half * 1.7}-90 {-half}-130 0-130C{half}-130 {half * 1.7}-90 {half / 4}-34Z",
            fill,
            **edge(f"{colour}_deep"),
        )

    return [
        ellipse(20, 44, 30, 10, "shade"),
        line("M-10-35L-7-14M10-35L7-14", "wood_deep", 1.5),
        wall("wood", 0, 0, 18, 15),
        envelope(44, f"{colour}-round"),
        envelope(28, "yellow-round"),
        envelope(11, f"{colour}-round"),
    ]


@prop(70, 110, shadow=False)
def kite(first, second):
    return place(0, -76, title.kite(first, second), turn=-16, scale=0.6)


@prop(220, 96, shadow=False)
def signboard(name):
    """Names the region, where the road enters it."""
    return [
        mirrored(
            ellipse(73, 1, 20, 7, "shade"),
            rect(66, -40, 11, 42, "wood-across", 3, **edge("wood_deep")),
            pennant(72, 80, "gold", 22),
        ),
        rect(-108, -82, 216, 56, "leather-down", 16, **edge("ink", 3)),
        rect(-101, -75, 202, 42, "none", 11, stroke="cream", stroke_width=1.6, stroke_dasharray="5 5"),
        label(name.upper(), 0, -43, 27 if len(name) > 7 else 31, "cream_light", **edge("leather_deep", 6)),
        figure("ball", 0, -88, 28),
    ]
