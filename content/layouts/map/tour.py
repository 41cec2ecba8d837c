"""The map: its five pictures, a plate for every level on the road, and the pointer."""

from atlas.plates import PLATE
from builder.nodes import group, image, text
from tour.land import WIDTH
from tour.painting import SHEETS, sheet_top
from tour.road import HEIGHT, level_spots

STATES = {"done": "map_plate_won", "active": "map_plate_open", "disable": "map_plate_locked"}
STAR_PLACES = [(5, 68), (34, 77), (63, 68)]
# Where the game puts the pointer, from the corner of a plate.
POINTER_OFFSET = (2, -84)


def star(index, place):
    return group(f"star_{index}", image("map_star_empty"), group("active", image("map_star_won")), at=place)


def plate(number, corner):
    return group(
        f"level_{number}",
        group("plateButton", [group(state, image(texture)) for state, texture in STATES.items()]),
        text("levelNumber", str(number), "MapLevelFont", 34, center=(PLATE / 2, PLATE / 2 - 2), size=(64, 52)),
        group("starsContainer", [star(*numbered) for numbered in enumerate(STAR_PLACES)]),
        at=corner,
    )


def pointer(corner):
    place = (corner[0] + POINTER_OFFSET[0], corner[1] + POINTER_OFFSET[1])
    return group("pointer", group("arrow", image("map_pointer")), at=place)


def layouts():
    corners = [(round(x - PLATE / 2), round(y - PLATE / 2)) for x, y in level_spots()]
    yield "mapScene", group(
        "",
        [image(f"Mapa_{number}", at=(0, sheet_top(number))) for number in range(1, SHEETS + 1)],
        [plate(number, corner) for number, corner in enumerate(corners, 1)],
        pointer(corners[0]),
        size=(WIDTH, HEIGHT),
    )
    # The map's asset set names this layout too; no screen builds it.
    yield "startScene", group("", image("IntroScreen"))
