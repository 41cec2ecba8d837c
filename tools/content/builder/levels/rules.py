"""What a level must obey for the game to play it properly."""

import math

from .blocks import DELIVERIES, FIGURES, KINDS
from .export import SIZES

MAX_MOVES = 94  # With the booster's five more, the scoreboard's two digits are full.
MAX_SCORE = 9999
MAX_OBJECTIVES = 4
# The third star asks at most so many times the score of the first. The star meter shows each star at its share of
# the third's score, and a first star much nearer its start could not be told from it.
MAX_STAR_RATIO = 5


def faults(level, texture_names):
    """Yields a sentence for each rule that the level breaks."""
    for rule in (_shape, _links, _cells, _colours, _runs, _room_to_move, _deliveries, _limits):
        yield from rule(level)
    yield from _objectives(level, texture_names)


def _shape(level):
    if level.columns not in SIZES or level.rows not in SIZES:
        yield f"the board is {level.columns} by {level.rows}, but each side must be 7, 8 or 9"
    columns, rows = {x for x, _ in level.cells}, {y for _, y in level.cells}
    if not ({0, level.columns - 1} <= columns and {0, level.rows - 1} <= rows):
        yield "the board needs a cell on each of its four sides"


def _links(level):
    for place in sorted(level.cells.keys() - set().union(*level.links)):
        yield f"the cell at {place} has no link"
    for x, y in sorted({link.end for link in level.links.values() if link.slide}):
        if (x, y - 1) in level.cells:
            yield f"a slide leads into {(x, y)}, which is fed from straight above"


def _cells(level):
    for place, cell in level.cells.items():
        if cell.fly_through and (cell.block or cell.caged or cell.armour):
            yield f"the fly-through cell at {place} holds a block, cage or armour"
        elif cell.caged and not cell.block:
            yield f"the cage at {place} holds no block"


def _colours_in_play(level):
    return [colour for colour in FIGURES if level.weights.get(colour, 0) > 0]


def _colours(level):
    if len(_colours_in_play(level)) < 4:
        yield "four to six colours must have weight"


def _lines_of_three(places):
    for x, y in places:
        for line in ([(x + step, y) for step in range(3)], [(x, y + step) for step in range(3)]):
            if all(place in places for place in line):
                yield line


def _runs(level):
    colours = {place: KINDS[cell.block].colour for place, cell in level.cells.items() if cell.block}
    for line in _lines_of_three(colours):
        if colours[line[0]] and len({colours[place] for place in line}) == 1:
            yield f"a run of three starts at {line[0]}"


def _room_to_move(level):
    """A reshuffle needs three blocks of one colour, a line for them, and a cell from which to swap one in."""
    free = {
        place
        for place, cell in level.cells.items()
        if not cell.fly_through and not cell.caged and (cell.block is None or KINDS[cell.block].colour)
    }
    has_move = any(
        beside in free and beside not in line
        for line in _lines_of_three(free)
        for x, y in line
        for beside in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))
    )
    if not has_move or len(free) <= 2 * len(_colours_in_play(level)):
        yield "too few free cells for a reshuffle to find a move"


def _deliveries(level):
    placed = {place: cell for place, cell in level.cells.items() if cell.block in DELIVERIES}
    if not placed and not level.delivery.queue:
        return
    if level.delivery.cap < 1:
        yield "deliveries need a cap of at least 1"
    for name in level.delivery.queue:
        if name not in DELIVERIES:
            yield f'"{name}" is not a delivery item'
    for place, cell in placed.items():
        if cell.caged or place[1] == level.rows - 1:
            yield f"the delivery item at {place} is caged or on the lowest row"

    falls = [link for link in level.links.values() if link.end[1] > link.start[1]]
    draining = {place for place, cell in level.cells.items() if place[1] == level.rows - 1 and not cell.fly_through}
    for link in sorted(falls, key=lambda link: -link.start[1]):
        if link.end in draining:
            draining.add(link.start)
    fed = {link.end for link in falls}
    for place, cell in level.cells.items():
        if (cell.generator or place not in fed) and place not in draining:
            yield f"the generator at {place} does not drain to the lowest row"


def _limits(level):
    if not 1 <= level.moves <= MAX_MOVES:
        yield f"moves must be from 1 to {MAX_MOVES}"
    if len(level.stars) != 3 or not 0 < level.stars[0] < level.stars[1] < level.stars[2] <= MAX_SCORE:
        yield f"stars must be three rising scores of at most {MAX_SCORE}"
    elif level.stars[2] > MAX_STAR_RATIO * level.stars[0]:
        yield "the first star must be at least a fifth of the third"


def _objectives(level, texture_names):
    if not 1 <= len(level.objectives) <= MAX_OBJECTIVES:
        yield f"a level has 1 to {MAX_OBJECTIVES} objectives"
    for objective in level.objectives:
        if not 0 < objective.count <= _supply(level, objective.target):
            yield f'the objective of {objective.count} "{objective.target}" is out of reach'
        if objective.icon not in texture_names:
            yield f'the icon "{objective.icon}" does not exist'


def _supply(level, target):
    """How often the objective can tick at most."""
    cells = level.cells.values()
    if target == "tile":
        return sum(cell.armour for cell in cells)
    if target == "cage":
        return sum(cell.caged for cell in cells)
    if target == "delivery":
        return sum(_supply(level, item) for item in DELIVERIES)
    # Clowns and a colour's specials can always be made by matching.
    if (
        target in ("any", "clown")
        or level.weights.get(target, 0) > 0
        or KINDS[target].colour in _colours_in_play(level)
    ):
        return math.inf
    return sum(cell.block == target for cell in cells) + level.delivery.queue.count(target)
