"""Finds room for trees and undergrowth, which stand thickest at the sides of the map."""

from dataclasses import replace

from . import curves
from .land import WIDTH
from .regions import REGIONS
from .road import ROAD, ROAD_WIDTH, TOPS, level_spots

PLATE_CLEARANCE = 46
TRIES_PER_PLANT = 16


class _Site:
    """All that is in the way in one region and its two neighbours, in that region's coordinates."""

    def __init__(self, index):
        top = TOPS[index]
        near = [(region, TOPS[other] - top) for other, region in enumerate(REGIONS) if abs(other - index) <= 1]
        self._road = ROAD - (0, top)
        self._plates = [(x, y - top) for x, y in level_spots()]
        self._patches = [patch.outline + (0, shift) for region, shift in near for patch in region.patches]
        self._props = [replace(prop, y=prop.y + shift) for region, shift in near for prop in region.props]
        self.plants = []

    def has_room_for(self, plant):
        x, half = plant.x, plant.width / 2
        foot, crown = plant.y, plant.y - plant.height * 0.7
        body = [(x + side * half * 0.7, y) for side in (-1, 0, 1) for y in (foot, crown)]
        return (
            all(abs(x - other.x) > (half + other.width / 2) * 0.72 or abs(foot - other.y) > 36 for other in self.plants)
            and not any(prop.covers(x, y, half * 0.7) for prop in self._props for y in (foot, crown))
            and not any(plant.covers(*plate, PLATE_CLEARANCE) for plate in self._plates)
            and all(curves.distance(self._road, x, y) > ROAD_WIDTH / 2 + half * 0.8 + 6 for y in (foot, crown))
            and not any(curves.encloses(outline, *point) for outline in self._patches for point in body)
        )


def grow(index, rng):
    """The plants of one region."""
    region, site = REGIONS[index], _Site(index)
    for kinds, count in ((region.trees, region.tree_count), (region.undergrowth, region.tree_count // 2)):
        wanted = len(site.plants) + count
        for _ in range(count * TRIES_PER_PLANT):
            x, y = WIDTH * rng.betavariate(0.6, 0.6), rng.uniform(region.horizon + 40, region.height - 20)
            plant = rng.choice(kinds)(x, y, scale=rng.uniform(0.75, 1.1))
            if len(site.plants) < wanted and site.has_room_for(plant):
                site.plants.append(plant)
    return site.plants
