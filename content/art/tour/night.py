"""The night sky over the last ground."""

import math
import random

from scenery.draw import WHITE, blend, circle, gradient, line, place, rect, shape, sparkle, tag

from .masonry import windows


def lamplight():
    """The fill of every warm glow on the map."""
    stops = [
        tag("stop", offset=at, stop_color="gold_light", stop_opacity=opacity)
        for at, opacity in ((0, 0.7), (0.5, 0.25), (1, 0))
    ]
    return tag("radialGradient", stops, id="lamplight")


def _firework(x, y, radius, colour):
    def spark(turn, reach):
        streak = [
            line(f"M{reach * 0.55:.1f} 0H{reach * 0.88:.1f}", colour, 3),
            circle(reach, 0, 2.8, f"{colour}_light"),
        ]
        return place(x, y, streak, turn=turn)

    return [
        circle(x, y, radius * 1.3, "glow", opacity=0.25),
        sparkle(x, y, 20),
        [[spark(turn, radius), spark(turn + 11, radius * 0.58)] for turn in (360 * index / 16 for index in range(16))],
    ]


def _skyline(width, horizon, rng):
    for x in range(0, width + 40, 40):
        height = rng.randint(40, 100)
        lights = [pane for pane in windows("gold", 0, 6, 32, height - 12, 3, height // 14) if rng.random() < 0.45]
        yield place(x, horizon, rect(-21, -height, 42, height + 40, rng.choice(("night", "night_dark"))), lights)


def sky(width, horizon):
    rng = random.Random(80)
    beam = shape("M-6 0L-60-520H60L6 0Z", WHITE, opacity=0.1)
    return [
        gradient("dusk", 0, horizon, (0, "night_deep"), (0.5, "purple_deep"), (1, blend("purple_dark", "pink", 0.6))),
        rect(0, 0, width, horizon + 40, "dusk"),
        [
            sparkle(rng.uniform(0, width), horizon * (1 - math.sqrt(rng.random())), rng.uniform(4, 13))
            for _ in range(70)
        ],
        [place(x, horizon + 60, beam, turn=turn) for x, turn in ((200, -22), (330, -8), (440, 10), (570, 24))],
        _firework(120, 190, 74, "pink"),
        _firework(650, 170, 82, "gold"),
        _firework(270, 110, 48, "teal"),
        _firework(510, 120, 42, "blue"),
        _skyline(width, horizon, rng),
    ]
