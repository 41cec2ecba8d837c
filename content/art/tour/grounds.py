"""Cricket grounds, their players and their crowds."""

import math
import random

from scenery.draw import (
    BRIGHTS,
    WHITE,
    blend,
    circle,
    clipped,
    edge,
    ellipse,
    figure,
    line,
    mirrored,
    place,
    rect,
    shape,
    spaced,
    sparkle,
)

from .masonry import arch, pennant, portal
from .props import prop

ARMS = {
    "idle": "M-5-16L-8-9M5-16L8-9",
    "cheer": "M-5-17L-10-26M5-17L10-26",
    "bowl": "M-5-17L-11-14M4-17L7-30",
    "bat": "M-4-16L-8-15M4-16L-7-13",
}
GEAR = {
    "bowl": circle(7, -32, 2.8, "red"),
    "bat": [line("M-9-15L-17-29", "wood_deep", 6), line("M-9-15L-17-29", "wood_light", 3.6)],
}


def _person(shirt, pose, trousers="night", hair="ink", skin="skin"):
    """30 high, standing on the origin."""
    return [
        ellipse(1, 0, 10, 4, "shade"),
        line("M-2.5-9L-3-1M2.5-9L3-1", trousers, 3.6),
        line(ARMS[pose], "skin_dark", 3),
        GEAR.get(pose, ""),
        rect(-5.5, -19, 11, 12, shirt, 4, **edge(f"{shirt}_deep", 1)),
        circle(0, -24, 6, skin, **edge("skin_deep", 0.8)),
        shape("M-6.2-25A6.3 6.6 0 0 1 6.2-25Q0-30-6.2-25Z", hair),
        mirrored(circle(2.2, -24.4, 0.85, "ink")),
        shape("M-2.2-22H2.2Q0-18-2.2-22Z", "red_deep"),
    ]


def _ring(across, down, count, first=0, last=360):
    """Points on an oval, clockwise from its right end."""
    return [
        (across * math.cos(turn), down * math.sin(turn))
        for turn in spaced(math.radians(first), math.radians(last), count)
    ]


@prop(84, 46, shadow=False)
def fans(colour):
    rng = random.Random(colour)
    spots = [(-22, -12), (0, -14), (22, -11), (-32, 0), (-11, 2), (11, 1), (32, 2)]
    return [
        pennant(-12, 30, colour, 30),
        [
            place(
                x,
                y,
                _person(
                    rng.choice((colour, colour, *BRIGHTS)),
                    rng.choice(("cheer", "cheer", "idle")),
                    skin=rng.choice(("skin", "skin_light")),
                ),
                scale=1.15,
            )
            for x, y in spots
        ],
    ]


def _delivery(home):
    """A pitch on which the bowler is about to let go."""
    wicket = line("M-3 0V-13M0 0V-13M3 0V-13M-3-13H3", "wood_deep", 1.5)
    return [
        rect(-50, -5, 100, 22, "pitch_light", 3, **edge("pitch", 1.5)),
        mirrored(line("M34-4V16", WHITE, 2), place(43, 9, wicket)),
        place(-26, 10, _person(home, "bat", WHITE, home), scale=0.9),
        place(28, 6, _person("steel", "bowl", WHITE), scale=0.9),
    ]


@prop(140, 36, depth=24, shadow=False)
def knockabout(home):
    """Two friends who need no ground."""
    return place(0, 0, _delivery(home), scale=1.35)


def _match(across, down, home, turf="grass"):
    """A mown oval round the origin, with a game in progress."""
    oval = ellipse(0, 0, across, down, turf)
    stripes = [rect(x, -down, across / 7, 2 * down, f"{turf}_light", opacity=0.45) for x in spaced(-across, across, 8)]
    fielders = [(-0.72, 0.1), (-0.36, -0.42), (0.3, -0.46), (0.74, 0.02), (0.42, 0.68), (-0.3, 0.72)]
    return [
        oval,
        clipped(f"oval-{turf}-{across}", oval, stripes),
        ellipse(0, 0, across - 6, down - 4, "none", **edge(WHITE, 2.2)),
        _delivery(home),
        [place(x * across, y * down, _person("steel", "idle", WHITE), scale=0.78) for x, y in fielders],
    ]


@prop(310, 110, depth=88, shadow=False)
def village_green(home, turf="grass"):
    """An open ground with a picket fence and onlookers; its foot is its middle."""
    rng = random.Random(home)
    pickets = [rect(x - 2, y - 13, 4, 14, WHITE, 2, **edge("steel_dark", 0.8)) for x, y in _ring(146, 80, 44, 10, 170)]
    onlookers = [
        place(x, y, _person(rng.choice(BRIGHTS), rng.choice(("cheer", "idle"))))
        for x, y in _ring(146, 78, 17, 200, 340)
    ]
    return [
        ellipse(0, 2, 154, 86, f"{turf}_dark"),
        _match(140, 74, home, turf),
        onlookers,
        pickets,
        pennant(-148, -4, home, 40),
        pennant(148, -4, home, 40),
    ]


def _floodlight(x, y, height, lit):
    lamps = [
        circle(across, down - height, 3, "yellow_light") for across in (-10.5, -3.5, 3.5, 10.5) for down in (-4, 4)
    ]
    return place(
        x,
        y,
        line(f"M0 0V{-height}", "steel_deep", 6),
        line(f"M0 0V{-height}", "steel", 3.4),
        circle(0, -height, 54, "glow") if lit else "",
        rect(-17, -height - 11, 34, 22, "night_light", 4, **edge("steel_light", 2)),
        lamps,
        circle(0, -height, 24, "glow", opacity=0.6) if lit else "",
    )


def _spectators(home, size):
    rng = random.Random(home)
    for row in spaced(0, 1, round(4 / size) + 1):
        across, down = 120 + 32 * row, 58 + 27 * row
        for x, y in _ring(across, down, round(across * 0.66 / size)):
            yield place(
                x,
                y - 4 - 13 * row,
                circle(0, 0, 3.8, rng.choice((home, home, "cream", *BRIGHTS))),
                circle(0, -4, 2.4, rng.choice(("skin", "skin_dark"))),
                scale=size,
            )


@prop(350, 140, depth=112, shadow=False)
def stadium(home, lit=False, fan_size=1.0):
    """A full bowl in the home side's colour; its foot is the middle of the field."""
    canopy = dict(stroke_width=13, stroke_dasharray="22 22")
    return [
        ellipse(12, 34, 200, 104, "shade"),
        mirrored(_floodlight(128, -66, 66, lit)),
        shape("M-168-18V12A168 98 0 0 0 168 12V-18Z", "cream-across", **edge("cream_deep", 2)),
        [
            arch(x, -y - 9, 4 + 9 * y / 98, 18, "gold" if lit else f"{home}_deep")
            for x, y in _ring(166, 98, 22, 14, 166)
        ],
        ellipse(0, -18, 164, 96, blend("night", f"{home}_deep", 0.5)),
        _spectators(home, fan_size),
        ellipse(0, 0, 115, 55, f"{home}_light"),
        _match(111, 51, home),
        ellipse(0, -18, 164, 96, "none", **edge(f"{home}_deep", 16)),
        ellipse(0, -18, 164, 96, "none", **edge(home, 13)),
        ellipse(0, -18, 164, 96, "none", stroke=WHITE, **canopy),
        [pennant(x, 20 - y, BRIGHTS[index], 20) for index, (x, y) in enumerate(_ring(164, 98, 4, 234, 306))],
        portal("gold", 0, -111, 26, 26),
        mirrored(_floodlight(166, 56, 92, lit)),
    ]


@prop(130, 140, shadow=False)
def grand_trophy():
    return [
        circle(0, -66, 130, "lamplight"),
        circle(0, -66, 90, "glow"),
        figure("trophy", 0, -66, 140),
        sparkle(-58, -122, 34),
        sparkle(62, -46, 26),
    ]
