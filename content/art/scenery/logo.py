"""The "Zun Cricket" logo: about 620 wide and 310 high, centred on the origin."""

import math

from .draw import WHITE, edge, group, label, line, mirrored, place, rect, shape, sparkle

# Each letter's distance from the middle of its word.
ZUN = {-122: "Z", -4: "U", 126: "N"}
CRICKET = {-183: "C", -118: "R", -68: "I", -17: "C", 50: "K", 118: "E", 180: "T"}


def long_bat():
    """A full-length bat that points upwards from the end of its handle."""
    return [
        rect(-9, -92, 18, 96, "red-across", 8),
        line("M-8-14l16-5M-8-30l16-5M-8-46l16-5M-8-62l16-5", "red_deep", 2.5),
        shape(
            "M-9-80H9Q11-94 22-96Q29-98 29-108V-258Q29-274 0-274Q-29-274-29-258V-108Q-29-98-22-96Q-11-94-9-80Z",
            "wood-across",
            **edge("ink", 3)
        ),
        shape("M0-130V-250L28-262V-130Z", "wood_dark", opacity=0.25),
        shape("M-28-118L0-134 28-118V-140L0-156-28-140ZM-28-147L0-163 28-147V-154L0-170-28-154Z", "red"),
        line("M-17-180V-248", WHITE, 6, opacity=0.6),
    ]


def _arched(letters, radius, size, *paints):
    """Sets the letters on an arch, once for each paint: (drop, fill, edge colour, edge width)."""
    return [
        place(
            x,
            drop + x * x / (2 * radius),
            label(letter, 0, 0, size, fill, **edge(rim, width)),
            turn=math.degrees(x / radius),
        )
        for drop, fill, rim, width in paints
        for x, letter in letters.items()
    ]


def _zun():
    return _arched(
        ZUN,
        900,
        172,
        (11, "ink", "ink", 32),
        (0, "ink", "ink", 32),
        (11, "gold_deep", "gold_deep", 18),
        (5, "orange_dark", "orange_dark", 18),
        (0, "yellow_light", "yellow_light", 16),
        (0, "gold-down", "gold-down", 9),
    )


def _ribbon():
    band = "M-252 38Q0-10 252 38L236 142Q0 96-236 142Z"
    tail = [
        shape("M215 58L306 80 276 118 292 168 200 150Z", "leather_dark", **edge("ink", 6)),
        shape("M236 142L203 151 206 130Z", "leather_deep"),
    ]
    letters = _arched(
        CRICKET,
        1300,
        84,
        (5, "leather_deep", "leather_deep", 14),
        (0, WHITE, "leather_deep", 13),
        (0, "cream-down", "cream-down", 3),
    )
    return [
        mirrored(tail),
        shape(band, "leather-down", **edge("ink", 7)),
        line("M-238 46Q0 1 238 46M-226 130Q0 86 226 130", "cream", 2.6, stroke_dasharray="7 7"),
        place(0, 97, letters, scale=0.97),
    ]


def logo():
    bats = mirrored(place(50, 90, group(long_bat(), filter="outline"), turn=46, scale=1.06))
    badge = group(bats, place(0, -6, _zun()), _ribbon())
    return [group(badge, filter="shadow-wide"), sparkle(-172, -116, 44), sparkle(176, -50, 30)]
