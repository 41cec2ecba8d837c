"""What lies flat on the map: water, cliffs, railways, fields, squares and gardens."""

import random
from dataclasses import dataclass

import numpy
from scenery.draw import WHITE, blend, circle, clipped, edge, ellipse, group, line, place, polyline, rect, shape, spaced

from . import curves

WIDTH = 768

DAY_WATER = ("sky_dark", "sky", "pitch_light")
NIGHT_WATER = ("blue_deep", "blue_dark", "night_light")


@dataclass(frozen=True)
class Patch:
    """Nothing grows on a patch by itself. A `bridged` one gives the road parapets where it crosses."""

    outline: numpy.ndarray
    svg: str
    bridged: bool = False


def _clip_name(outline):
    return f"patch-{len(outline)}-{abs(outline).sum():.0f}"


def _spots(outline, area_each):
    """Chance places within the outline's bounds, one for each so many square units."""
    rng = random.Random(_clip_name(outline))
    (left, top), (right, bottom) = outline.min(axis=0), outline.max(axis=0)
    count = round((right - left) * (bottom - top) / area_each)
    return [(rng.uniform(left, right), rng.uniform(top, bottom)) for _ in range(count)]


def water(*shore, colours=DAY_WATER):
    deep, shallow, sand = colours
    outline = curves.smooth(shore, closed=True)
    course = polyline(outline) + "Z"
    ripples = [
        place(x, y, line("M-13 0q4 4 9 0q4 4 9 0q4 4 9 0", blend(shallow, WHITE, 0.5), 2.2, opacity=0.8))
        for x, y in _spots(outline, 4200)
    ]
    surface = [
        line(course, blend(deep, shallow, 0.45), 58),
        line(course, shallow, 26),
        ripples,
        place(0, 7, line(course, blend(shallow, WHITE, 0.75), 7)),
        line(course, blend(sand, "wood_deep", 0.4), 11),
    ]
    svg = group(
        line(course, sand, 22), shape(course, deep), clipped(_clip_name(outline), shape(course, WHITE), surface)
    )
    return Patch(outline, svg, bridged=True)


def river(*bed, width=84):
    """Water along a line that runs across the map."""
    return water(*[(x, y - width / 2) for x, y in bed], *[(x, y + width / 2) for x, y in reversed(bed)])


def beach(*border):
    outline = curves.smooth(border, closed=True)
    course = polyline(outline) + "Z"
    grains = [ellipse(x, y, 3, 1.6, "pitch") for x, y in _spots(outline, 900) if curves.encloses(outline, x, y)]
    return Patch(outline, group(line(course, "grass_light", 16), shape(course, "pitch_light"), grains))


def field(x, y, width, height, crop):
    """Rows of a crop on a plot that leans with the view."""
    lean = height * 0.18

    def spot(across, down):
        return x + across * width / 2 - down * lean, y + down * height / 2

    corners = numpy.array([spot(-1, -1), spot(1, -1), spot(1, 1), spot(-1, 1)])
    plot = polyline(corners) + "Z"
    plant = [
        ellipse(0, 1, 7.5, 6, f"{crop}_dark"),
        ellipse(-0.5, -2, 6.5, 5, crop),
        circle(-2, -4, 2.2, f"{crop}_light"),
    ]
    rows = [
        place(*spot(across, down), plant)
        for down in spaced(-0.82, 0.84, round(height / 17))
        for across in spaced(-0.92, 0.92, round(width / 12))
    ]
    return Patch(
        corners,
        group(
            place(0, 4, shape(plot, "grass_deep", **edge("grass_deep", 10))),
            shape(plot, "wood_dark", **edge("wood", 8)),
            rows,
        ),
    )


def square(x, y, across, down, stone="pitch"):
    """Oval paving for a landmark to stand on."""
    outline = curves.smooth([(x - across, y), (x, y - down), (x + across, y), (x, y + down)], closed=True)
    joints = [
        ellipse(x, y, across * share, down * share, "none", stroke=stone, stroke_width=5, stroke_dasharray="16 5")
        for share in (0.9, 0.72, 0.54)
    ]
    return Patch(
        outline,
        group(
            ellipse(x, y + 5, across, down, f"{stone}_dark"),
            ellipse(x, y, across, down, f"{stone}_light", **edge(f"{stone}_dark", 2)),
            joints,
        ),
    )


def flower_bed(x, y, *colours):
    """Rings of flowers, the outermost first."""

    def ring(radius, colour):
        turns = numpy.linspace(0, 2 * numpy.pi, round(radius * 0.6), endpoint=False)
        return [
            circle(x + radius * numpy.cos(turn), y + radius * 0.52 * numpy.sin(turn) - 2, 4.6, f"{colour}-round")
            for turn in turns
        ]

    outline = curves.smooth([(x - 56, y), (x, y - 32), (x + 56, y), (x, y + 32)], closed=True)
    rings = [ring(radius, colour) for radius, colour in zip(spaced(40, 9, len(colours)), colours)]
    return Patch(outline, group(ellipse(x, y, 50, 28, "grass_deep", **edge("cream", 4)), rings))


def _strip(top, bottom):
    return numpy.array([(-50, top), (WIDTH + 50, top), (WIDTH + 50, bottom), (-50, bottom)])


def railway(y):
    """A track straight across the map."""
    sleepers = [rect(x, y - 15, 8, 30, "wood_dark", 2) for x in range(0, WIDTH, 18)]
    rails = [
        [line(f"M0 {at + 2}H{WIDTH}", "steel_deep", 4), line(f"M0 {at}H{WIDTH}", "steel", 3)] for at in (y - 9, y + 7)
    ]
    ballast = [rect(0, y - 24, WIDTH, 52, "slate"), rect(0, y - 24, WIDTH, 47, "slate_light")]
    return Patch(_strip(y - 26, y + 26), group(ballast, sleepers, rails), bridged=True)


def cliff(y, height, stone, cover):
    """The edge of a plateau, straight across the map, with `cover` spilling over its brow at `y`."""
    rng = random.Random(y)
    posts = [x + rng.uniform(-12, 12) for x in range(-40, WIDTH + 92, 52)]

    def crag(left, right):
        foot, ridge = y + height + rng.uniform(-9, 9), left + (right - left) * rng.uniform(0.45, 0.7)
        return [
            ellipse(ridge, foot + 4, 50, 16, "shade"),
            shape(
                polyline([(left, y), (right, y), (right + 3, foot - 8), (ridge, foot), (left - 3, foot - 6)]) + "Z",
                f"{stone}_dark",
                **edge(f"{stone}_deep", 2),
            ),
            shape(polyline([(left + 2, y), (ridge - 4, y), (ridge, foot - 3), (left, foot - 8)]), stone),
            line(f"M{left + 8:.0f} {y + height * rng.uniform(0.45, 0.7):.0f}h14", f"{stone}_dark", 2),
        ]

    def brow(drop, fill):
        return [ellipse(x, y - 6 + drop, 38, 18, fill) for x in posts]

    crags = [crag(*pair) for pair in zip(posts, posts[1:])]
    return Patch(
        _strip(y + 10, y + height), group(crags, brow(5, blend(cover, "ink", 0.35)), brow(0, cover)), bridged=True
    )


def hedge(y):
    """A clipped hedge in flower, straight across the map."""

    def tuft(x, drop):
        return place(
            x,
            y + drop,
            circle(0, 0, 19, "green_dark"),
            circle(-2, -4, 15, "green"),
            circle(-6, -8, 3, "orange_light"),
            circle(7, -2, 3, "cream_light"),
        )

    spots = [(x, 4 * (x // 26 % 2)) for x in range(0, WIDTH + 26, 26)]
    backing = [circle(x, y + drop + 1, 21, "green_deep") for x, drop in spots]
    return Patch(
        _strip(y - 24, y + 30),
        group(rect(0, y, WIDTH, 32, "ink", opacity=0.15), backing, [tuft(*spot) for spot in spots]),
    )


def city_block(x, y, width, height):
    """Paving inside a street."""
    left, top = x - width / 2, y - height / 2
    corners = numpy.array([(left, top), (left + width, top), (left + width, top + height), (left, top + height)])
    return Patch(
        corners,
        group(
            rect(left, top, width, height, "slate_dark", 44, **edge("steel", 6)),
            rect(
                left + 17,
                top + 17,
                width - 34,
                height - 34,
                "none",
                28,
                stroke="cream",
                stroke_width=2,
                stroke_dasharray="10 10",
            ),
            rect(left + 34, top + 34, width - 68, height - 68, "steel", 14, **edge("steel_light", 3)),
        ),
    )
