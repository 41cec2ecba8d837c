"""The pieces that buildings are put together from.

Each takes a palette ramp as its stone, the `x` of its middle, and `up`, the height of its foot above the ground.
"""

from scenery.draw import WHITE, blend, circle, edge, line, place, rect, shape, spaced


def _rim(stone):
    return edge(f"{stone}_deep", 1.6)


def wall(stone, x, up, width, height):
    left, top, side = x - width / 2, -up - height, min(width * 0.16, 12)
    return [
        rect(left, top, width, height, blend(stone, f"{stone}_light", 0.25)),
        rect(left + width - side, top, side, height, f"{stone}_dark", opacity=0.6),
        rect(left, top, width, min(6, height / 3), f"{stone}_dark", opacity=0.55),
        rect(left, top, width, height, "none", **_rim(stone)),
    ]


def ledge(stone, x, up, width, height=6):
    return rect(x - width / 2, -up - height, width, height, f"{stone}_light", 2, **_rim(stone))


def storey(stone, x, up, width, height, trim=None):
    """A wall under a cornice."""
    return [wall(stone, x, up, width, height), ledge(trim or stone, x, up + height - 2, width + 8)]


def steps(stone, x, up, width, count=2):
    return [ledge(stone, x, up + 6 * step, width - 14 * step) for step in range(count)]


def arch(x, up, width, height, fill, **attributes):
    half, spring = width / 2, height - width * 0.6
    curve = (
        f"q0 {-width * 0.4:.1f} {half:.1f} {-width * 0.6:.1f}q{half:.1f} {width * 0.2:.1f} {half:.1f} {width * 0.6:.1f}"
    )
    return shape(f"M{x - half:.1f} {-up}v{-spring:.1f}{curve}V{-up}Z", fill, **attributes)


def portal(stone, x, up, width, height, inside=None):
    """A great doorway in a pale frame."""
    return [
        arch(x, up, width + 10, height + 7, f"{stone}_light", **_rim(stone)),
        arch(x, up, width, height, f"{stone}_deep"),
        arch(x + width * 0.08, up, width * 0.72, height * 0.84, inside or blend(f"{stone}_deep", "ink", 0.5)),
    ]


def arcade(fill, x, up, width, height, count, **attributes):
    bay = width / count
    return [
        arch(x - width / 2 + bay * (index + 0.5), up, bay * 0.6, height, fill, **attributes) for index in range(count)
    ]


def columns(stone, x, up, width, height, count):
    return [
        rect(x - width / 2, -up - height, width, height, f"{stone}_deep"),
        [
            rect(at - 3.5, -up - height, 7, height, f"{stone}_light", **edge(f"{stone}_dark", 1))
            for at in spaced(x - width / 2 + 3, x + width / 2 - 3, count)
        ],
    ]


def tower(stone, x, up, width, height, taper=1.0):
    """A round tower; `taper` is the width of its top as a share of its foot's."""
    foot, top = width / 2, width * taper / 2
    outline = f"M{x - foot} {-up}L{x - top:.1f} {-up - height}H{x + top:.1f}L{x + foot} {-up}Q{x} {-up + width / 6:.1f} {x - foot} {-up}Z"
    return shape(outline, f"{stone}-across", **_rim(stone))


def dome(stone, x, up, width):
    scale = width / 40
    return place(
        x,
        -up,
        line("M0-32V-46", "gold_deep", 2),
        circle(0, -41, 2.4, "gold"),
        shape(
            "M-17 0Q-27-18-8-29Q-2-32 0-37Q2-32 8-29Q27-18 17 0Z",
            f"{stone}-round",
            **edge(f"{stone}_deep", 1.6 / scale),
        ),
        line("M-14-12Q-13-20-6-24", WHITE, 2.6, opacity=0.6),
        scale=scale,
    )


def kiosk(stone, x, up, width, roof=None):
    """A small open pavilion under a dome."""
    height = width * 0.62
    return [
        wall(stone, x, up, width * 0.84, height),
        arcade(f"{stone}_deep", x, up + 1, width * 0.76, height * 0.75, 2),
        dome(roof or stone, x, up + height + 2, width * 0.88),
        ledge(stone, x, up + height, width * 1.14, 4),
    ]


def battlements(stone, x, up, width):
    return [
        arch(at, up, 9, 11, stone, **edge(f"{stone}_deep", 1.2))
        for at in spaced(x - width / 2 + 5, x + width / 2 - 5, round(width / 12))
    ]


def pennant(x, up, colour, height=26):
    return place(
        x,
        -up - height,
        line(f"M0 0V{height}", "wood_deep", 2),
        shape("M1 0Q11-1 21 6Q11 9 1 13Z", colour, **edge(f"{colour}_deep", 1)),
    )


def windows(fill, x, up, width, height, across, down):
    cell, floor = width / across, height / down
    return [
        rect(x - width / 2 + cell * (column + 0.2), -up - floor * (row + 0.8), cell * 0.6, floor * 0.58, fill, 1.2)
        for column in range(across)
        for row in range(down)
    ]
