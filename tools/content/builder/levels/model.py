"""A level as its source describes it. A place is (column, row), counted from 0 at the top left."""

from dataclasses import dataclass, field, replace

from .blocks import DELIVERIES, FIGURES, KINDS


class LevelError(Exception):
    """The source cannot be read as a level."""


@dataclass(frozen=True)
class Cell:
    block: str | None = None
    caged: bool = False
    armour: int = 0
    generator: bool = False
    visible: bool = True
    fly_through: bool = False


@dataclass(frozen=True)
class Link:
    """Joins `start` to a place to its right or below it."""

    start: tuple
    end: tuple
    slide: bool = False
    visible: bool = True
    control_point: list | None = None


@dataclass(frozen=True)
class Objective:
    target: str
    count: int
    icon: str | None = None
    plain_only: bool = False


@dataclass
class Delivery:
    cap: int = 0
    queue: list = field(default_factory=list)


@dataclass
class Level:
    columns: int
    rows: int
    cells: dict
    links: dict  # by the set of their two ends
    areas: list
    moves: int
    stars: list
    weights: dict
    objectives: list
    delivery: Delivery


HOLE = "-"
LEGEND = {
    ".": Cell(),
    "~": Cell(fly_through=True),
    "*": Cell("clown"),
    "^": Cell("grass"),
    "#": Cell("bad-pitch"),
    **{str(number): Cell(item) for number, item in enumerate(DELIVERIES, 1)},
    **{colour[0]: Cell(colour) for colour in FIGURES},
    **{colour[0].upper(): Cell(colour, caged=True) for colour in FIGURES},
}
ARMOUR_LEVELS = {mark: level for level, mark in enumerate(".123456789abcde")}
# The columns, counted from a cell's own, from which blocks slide down into it.
SLIDES = {".": (), "\\": (-1,), "/": (1,), "V": (-1, 1)}

# The objectives that do not ask for one kind of block, with their usual icons.
GENERAL_OBJECTIVES = {"tile": "objective_tile", "cage": "Boundary-Fence", "delivery": "Trumpets", "any": "cascade"}
DEFAULT_WEIGHT = 20

_REQUIRED_KEYS = {"moves", "stars", "blocks", "objectives", "board"}
_OPTIONAL_KEYS = {"armour", "slides", "legend", "delivery", "links", "areas"}


def parse(source):
    """The level of a parsed TOML source."""
    odd_keys = (_REQUIRED_KEYS - source.keys()) | (source.keys() - _REQUIRED_KEYS - _OPTIONAL_KEYS)
    if odd_keys:
        raise LevelError(f"keys missing or unknown: {', '.join(sorted(odd_keys))}")
    rows = _rows(source["board"])
    cells = _cells(source)
    links = _links(source, cells)
    blocks = source["blocks"]
    level = Level(
        columns=len(rows[0]),
        rows=len(rows),
        cells=cells,
        links=links,
        areas=[_area(places, links) for places in source.get("areas", [])],
        moves=source["moves"],
        stars=source["stars"],
        weights=blocks if isinstance(blocks, dict) else dict.fromkeys(blocks, DEFAULT_WEIGHT),
        objectives=[_objective(*entry) for entry in source["objectives"].items()],
        delivery=_record(Delivery, source.get("delivery", {})),
    )
    for name in [*level.weights, *level.delivery.queue, *(cell.block for cell in cells.values() if cell.block)]:
        _kind(name)
    return level


def _kind(name):
    if name not in KINDS:
        raise LevelError(f'there is no block "{name}"')
    return KINDS[name]


def _record(kind, table, **known):
    try:
        return kind(**known, **table)
    except TypeError as error:
        raise LevelError(error) from None


def _rows(drawing):
    rows = [line.replace(" ", "") for line in drawing.splitlines() if line.strip()]
    if len({len(row) for row in rows}) != 1:
        raise LevelError("the rows of a drawing must be equally long")
    return rows


def _read_drawing(source, key, meanings):
    """What each mark of the drawing `key` means, by its place. Holes are left out."""
    drawn = {}
    for row, marks in enumerate(_rows(source[key]) if key in source else ()):
        for column, mark in enumerate(marks):
            if mark in meanings:
                drawn[column, row] = meanings[mark]
            elif mark != HOLE:
                raise LevelError(f'"{mark}" at {(column, row)} means nothing in {key}')
    return drawn


def _read_overlay(source, key, meanings, cells):
    drawn = {place: meaning for place, meaning in _read_drawing(source, key, meanings).items() if meaning}
    for place in drawn.keys() - cells.keys():
        raise LevelError(f"{key} at {place}, where the board has no cell")
    return drawn


def _cells(source):
    legend = LEGEND | {mark: _record(Cell, table) for mark, table in source.get("legend", {}).items()}
    cells = _read_drawing(source, "board", legend)
    for place, armour in _read_overlay(source, "armour", ARMOUR_LEVELS, cells).items():
        cells[place] = replace(cells[place], armour=armour)
    return cells


def _links(source, cells):
    links = [Link((x, y), end) for x, y in cells for end in ((x + 1, y), (x, y + 1)) if end in cells]
    for (x, y), offsets in _read_overlay(source, "slides", SLIDES, cells).items():
        for start in ((x + offset, y - 1) for offset in offsets):
            if start not in cells:
                raise LevelError(f"the slide into {(x, y)} starts where the board has no cell")
            links.append(Link(start, (x, y), slide=True))
    by_ends = {frozenset((link.start, link.end)): link for link in links}
    for table in map(dict, source.get("links", [])):
        link = _link_between(by_ends, *table.pop("between", ((), ())))
        by_ends[frozenset((link.start, link.end))] = _record(
            Link, table, start=link.start, end=link.end, slide=link.slide
        )
    return by_ends


def _link_between(links, first, second):
    ends = frozenset((tuple(first), tuple(second)))
    if ends not in links:
        raise LevelError(f"no link joins {first} and {second}")
    return links[ends]


def _area(places, links):
    """The loop as pairs of a place and the link that leads on from it."""
    return [
        (tuple(place), _link_between(links, place, onward)) for place, onward in zip(places, places[1:] + places[:1])
    ]


def _objective(target, details):
    icon = GENERAL_OBJECTIVES.get(target) or _kind(target).picture
    table = details if isinstance(details, dict) else {"count": details}
    return _record(Objective, {"icon": icon} | table, target=target)
