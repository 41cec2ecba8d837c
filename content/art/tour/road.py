"""The one road through all regions, and the places of the levels on it."""

import numpy

from . import curves
from .regions import REGIONS

HEIGHT = sum(region.height for region in REGIONS)
ROAD_WIDTH = 54

# The y of each region's top edge on the whole map.
TOPS = [HEIGHT - sum(region.height for region in REGIONS[: index + 1]) for index in range(len(REGIONS))]

ROAD = curves.evenly(curves.smooth([(x, top + y) for region, top in zip(REGIONS, TOPS) for x, y in region.road]), gap=6)


def level_spots():
    """The middle of every level's plate, evenly spread over its region's stretch of the road."""
    for region, top in zip(REGIONS, TOPS):
        stretch = ROAD[(ROAD[:, 1] >= top) & (ROAD[:, 1] < top + region.height)]
        # Half a gap is left at a border; at the two ends of the road the plate sits right on the end.
        before, after = (0 if region is end else 0.5 for end in (REGIONS[0], REGIONS[-1]))
        shares = (numpy.arange(region.levels) + before) / (region.levels - 1 + before + after)
        yield from stretch[numpy.round(shares * (len(stretch) - 1)).astype(int)].tolist()
