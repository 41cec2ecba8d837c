"""What lies flat on the map: water, fields, squares and gardens."""

import random
from dataclasses import dataclass

import numpy
from scenery.draw import WHITE, blend, circle, clipped, edge, ellipse, group, line, place, polyline, shape, spaced

from . import curves

DAY_WATER = ("sky_dark", "sky", "pitch_light")
NIGHT_WATER = ("blue_deep", "blue_dark", "night_light")


@dataclass(frozen=True)
class Patch:
    """Nothing grows on a patch by itself, and the road crosses a wet one on a bridge."""

    outline: numpy.ndarray
    svg: str
    wet: bool = False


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
    ripples = [place(x, y, line("M-13 0q4 4 9 0q4 4 9 0q4 4 9 0", blend(shallow, WHITE, 0.5), 2.2, opacity=0.8))
               for x, y in _spots(outline, 4200)]
    surface = [
        line(course, blend(deep, shallow, 0.45), 58), line(course, shallow, 26), ripples,
        place(0, 7, line(course, blend(shallow, WHITE, 0.75), 7)), line(course, blend(sand, "wood_deep", 0.4), 11),
    ]
    svg = group(line(course, sand, 22), shape(course, deep), clipped(_clip_name(outline), shape(course, WHITE), surface))
    return Patch(outline, svg, wet=True)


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
    plant = [ellipse(0, 1, 7.5, 6, f"{crop}_dark"), ellipse(-0.5, -2, 6.5, 5, crop), circle(-2, -4, 2.2, f"{crop}_light")]
    rows = [place(*spot(across, down), plant) for down in spaced(-0.82, 0.84, round(height / 17))
            for across in spaced(-0.92, 0.92, round(width / 12))]
    return Patch(corners, group(place(0, 4, shape(plot, "grass_deep", **edge("grass_deep", 10))),
                                shape(plot, "wood_dark", **edge("wood", 8)), rows))


def square(x, y, across, down, stone="pitch"):
    """Oval paving for a landmark to stand on."""
    outline = curves.smooth([(x - across, y), (x, y - down), (x + across, y), (x, y + down)], closed=True)
    joints = [ellipse(x, y, across * share, down * share, "none", stroke=stone, stroke_width=5, stroke_dasharray="16 5")
              for share in (0.9, 0.72, 0.54)]
    return Patch(outline, group(ellipse(x, y + 5, across, down, f"{stone}_dark"),
                                ellipse(x, y, across, down, f"{stone}_light", **edge(f"{stone}_dark", 2)), joints))


def flower_bed(x, y, *colours):
    """Rings of flowers, the outermost first."""
    def ring(radius, colour):
        turns = numpy.linspace(0, 2 * numpy.pi, round(radius * 0.6), endpoint=False)
        return [circle(x + radius * numpy.cos(turn), y + radius * 0.52 * numpy.sin(turn) - 2, 4.6, f"{colour}-round") for turn in turns]

    outline = curves.smooth([(x - 56, y), (x, y - 32), (x + 56, y), (x, y + 32)], closed=True)
    rings = [ring(radius, colour) for radius, colour in zip(spaced(40, 9, len(colours)), colours)]
    return Patch(outline, group(ellipse(x, y, 50, 28, "grass_deep", **edge("cream", 4)), rings))
