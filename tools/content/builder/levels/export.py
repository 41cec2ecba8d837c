"""Writes a level in the XML that the game reads."""

from xml.etree import ElementTree

from ..xmltext import to_text
from .blocks import FIGURES, KINDS

# Only with these sizes do so many columns or rows come out exactly one block apart.
SIZES = {7: 317, 8: 367, 9: 417}
STEP = 5


def to_xml(level, name):
    root = ElementTree.Element("map", matchingRule="Strict Match 3", description=name)
    _add(root, "movesLimit", value=level.moves)
    _add(root, "size", width=SIZES[level.columns], height=SIZES[level.rows])

    node_ids = {place: number for number, place in enumerate(level.cells, 1)}
    link_ids = {(link.start, link.end): number for number, link in enumerate(level.links.values(), 1)}
    _add_nodes(root, level, node_ids)
    _add_links(root, level, node_ids, link_ids)
    _add_areas(root, level, node_ids, link_ids)

    objectives = _add(root, "objectives")
    for objective in level.objectives:
        kind, target = _objective_type(objective)
        _add(objectives, "objective", objectiveType=kind, type=target, assetId=objective.icon, value=objective.count)
    queue = _add(root, "deliveryQueue", cap=level.delivery.cap)
    for item in level.delivery.queue:
        _add(queue, "item", typeId=KINDS[item].code)
    # The game refuses to make a kind that is not listed, so every kind is.
    blocks = _add(root, "blocks")
    for block, kind in KINDS.items():
        _add(blocks, "block", type=kind.code, prob=level.weights.get(block, 0))
    stars = _add(root, "stars")
    for score in level.stars:
        _add(_add(stars, "star"), "tresh", value=score)
    _add(root, "limitedBlocks")
    return to_text(root)


def _add(parent, tag, **attributes):
    flags = {key: str(value).lower() for key, value in attributes.items() if isinstance(value, bool)}
    return ElementTree.SubElement(parent, tag, attributes | flags)


def _position(place):
    return dict(x=(place[0] + 1) * STEP, y=(place[1] + 1) * STEP)


def _add_nodes(root, level, node_ids):
    nodes = _add(root, "nodes")
    for place, cell in level.cells.items():
        _add(
            nodes,
            "node",
            id=node_ids[place],
            **_position(place),
            predefinedBlock=KINDS[cell.block].code if cell.block else "",
            caged=cell.caged,
            armorLevel=cell.armour,
            generator=cell.generator,
            visible=cell.visible,
            flyThrough=cell.fly_through,
        )


def _add_links(root, level, node_ids, link_ids):
    points, edges = _add(root, "controlPoints"), _add(root, "edges")
    for link in level.links.values():
        number = link_ids[link.start, link.end]
        ends = dict(nodeA=node_ids[link.start], nodeB=node_ids[link.end])
        edge = _add(edges, "edge", id=number, **ends, enabled=link.slide, visible=link.visible)
        if link.control_point:
            _add(points, "controlPoint", id=number, **_position(link.control_point))
            edge.set("controlPoint", number)


def _add_areas(root, level, node_ids, link_ids):
    areas = _add(root, "areas")
    for number, loop in enumerate(level.areas, 1):
        area = _add(areas, "area", id=number)
        for _, link in loop:
            _add(area, "edge", id=link_ids[link.start, link.end])
        for place, _ in loop:
            _add(area, "node", id=node_ids[place])


def _objective_type(objective):
    target = objective.target
    if target in ("tile", "cage"):
        return target, ""
    if target == "any":
        return "matchType", ""
    if target == "delivery" or (target in FIGURES and not objective.plain_only):
        return "matchType", target
    return "blockType", KINDS[target].code
