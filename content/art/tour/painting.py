"""Paints the whole map in layers, and cuts it into its five pictures."""

import random
from functools import cache
from itertools import groupby

from scenery.draw import blend, circle, gradient, group, line, picture, place, polyline, shape, spaced

from . import curves, flora, night
from .land import WIDTH
from .regions import REGIONS
from .road import HEIGHT, ROAD, ROAD_WIDTH, TOPS

SHEETS = 5
SHEET_HEIGHT = HEIGHT // SHEETS
# No region draws further than this beyond its own edges.
OVERHANG = 250


def sheet_top(number):
    """The pictures are numbered from 1, upwards from the foot of the map."""
    return HEIGHT - number * SHEET_HEIGHT


def _ground(region, fill, rng):
    """A slab that laps over the region above it with a wavy bank, mottled and strewn with tufts."""
    brow = curves.smooth([(x, region.horizon + rng.uniform(-16, 16)) for x in spaced(-40, WIDTH + 40, 9)])
    foot = region.height + 40

    def anywhere(margin):
        return rng.uniform(0, WIDTH), rng.uniform(region.horizon + margin, region.height)

    yield place(0, -6, line(polyline(brow), "ink", 12, opacity=0.14))
    yield gradient(fill, 0, foot, (0, region.far_ground or region.ground), (0.6, region.ground))
    yield shape(f"{polyline(brow)}V{foot}H-40Z", fill)
    yield line(polyline(brow), region.light, 7, opacity=0.35)
    for tone, opacity in (("ink", 0.055), (region.light, 0.16)) * 14:
        patch = curves.blob(*anywhere(80), rng.uniform(50, 130), rng.uniform(24, 50), rng)
        yield shape(polyline(patch), tone, opacity=opacity)
    for _ in range(150):
        yield place(*anywhere(30), line("M-5 0l-2-5M0 0v-8M5 0l2-5", blend(region.ground, "ink", 0.22), 1.8))
    for _ in range(60):
        yield place(
            *anywhere(30),
            [circle(x, y, 2, rng.choice(("cream_light", "yellow_light"))) for x, y in ((0, 0), (8, 3), (3, -6))],
            opacity=0.8,
        )


def _bridges():
    gaps = [patch.outline + (0, top) for region, top in zip(REGIONS, TOPS) for patch in region.patches if patch.bridged]
    aloft = [any(curves.encloses(outline, x, y) for outline in gaps) for x, y in ROAD]
    for on_bridge, run in groupby(range(len(ROAD)), aloft.__getitem__):
        if on_bridge:
            run = list(run)
            yield polyline(ROAD[run[0] - 3 : run[-1] + 4])


def _bridge(course):
    def band(colour, width, **attributes):
        return shape(course, "none", stroke=colour, stroke_width=ROAD_WIDTH + width, **attributes)

    return [
        place(4, 14, band("night", 22, opacity=0.3)),
        place(0, 6, band("steel_deep", 24)),
        band("steel_deep", 24),
        band("steel_light", 20),
        band("leather", 20, stroke_dasharray="12 12"),
    ]


@cache
def _road():
    """The road is seamed like a cricket ball."""
    course = polyline(ROAD)
    return group(
        place(1, 5, line(course, "ink", ROAD_WIDTH + 12, opacity=0.2)),
        map(_bridge, _bridges()),
        line(course, "wood_dark", ROAD_WIDTH + 6),
        line(course, "pitch", ROAD_WIDTH + 1),
        place(0, 1.5, line(course, "cream", ROAD_WIDTH - 9)),
        shape(course, "none", stroke="leather_light", stroke_width=14, stroke_dasharray="3.5 8"),
        line(course, "cream", 4),
    )


@cache
def _layers(index):
    """The ground, the patches and the standing things of one region, each in its place on the map."""
    region, top = REGIONS[index], TOPS[index]
    rng = random.Random(index)
    sky = night.sky(WIDTH, region.horizon) if region.horizon else ""
    ground = place(0, top, sky, _ground(region, f"land-{index}", rng))
    standing = sorted(region.props + flora.grow(index, rng), key=lambda prop: prop.y)
    return (
        ground,
        place(0, top, [patch.svg for patch in region.patches]),
        place(0, top, [prop.svg for prop in standing]),
    )


def sheet(number):
    top = sheet_top(number)
    in_view = [
        index
        for index, (region, region_top) in enumerate(zip(REGIONS, TOPS))
        if top - region.height - OVERHANG < region_top < top + SHEET_HEIGHT + OVERHANG
    ]
    grounds, patches, standing = zip(*map(_layers, reversed(in_view)))
    return f"Mapa_{number}", picture(
        WIDTH, SHEET_HEIGHT, night.lamplight(), grounds, patches, _road(), standing, top=top
    )
