"""Level sources: the XML that they become, and the rules that they must obey."""

import sys
import tomllib
import unittest
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content"))

from builder.levels import LevelError, faults, parse, to_xml

ICONS = {"ball", "helmet", "hline_ball", "objective_tile", "Boundary-Fence", "Trumpets", "Grass"}


def board(*top_rows):
    """Seven rows of seven cells that begin with the given ones."""
    return "\n".join([*top_rows, *["......."] * (7 - len(top_rows))])


def level(**changes):
    plain = dict(moves=20, stars=[1, 2, 3], blocks=["red", "green", "blue", "yellow"], objectives={"red": 5})
    return parse(plain | {"board": board()} | changes)


class LevelFile(unittest.TestCase):
    def test_a_drawing_becomes_nodes_links_and_objectives(self):
        source = level(
            board=board("R-h~...", ".......", ".......", ".......", ".......", ".......", ".......", "......."),
            armour="..e",
            slides="...\n.\\.",
            legend={"h": {"block": "red-hline", "generator": True}},
            objectives={"red": 5, "red-hline": 2, "tile": 14, "trumpets": 1},
            delivery={"cap": 1, "queue": ["trumpets"]},
            links=[{"between": [[1, 1], [0, 1]], "visible": False, "control_point": [0.5, 1]}],
            areas=[[[0, 1], [1, 1], [1, 2], [0, 2]]],
        )
        self.assertEqual(list(faults(source, ICONS)), [])

        root = ElementTree.fromstring(to_xml(source, "level_7"))
        nodes = {(int(node.get("x")), int(node.get("y"))): node.attrib for node in root.find("nodes")}
        edges = {(edge.get("nodeA"), edge.get("nodeB")): edge.attrib for edge in root.find("edges")}

        def edge(start, end):
            return edges[nodes[start]["id"], nodes[end]["id"]]

        self.assertEqual(root.find("size").attrib, {"width": "317", "height": "367"})
        self.assertEqual(len(nodes), 7 * 8 - 1)
        self.assertEqual([nodes[5, 5][key] for key in ("predefinedBlock", "caged")], ["red", "true"])
        self.assertEqual(
            [nodes[15, 5][key] for key in ("predefinedBlock", "armorLevel", "generator")], ["redB", "14", "true"]
        )
        self.assertEqual(nodes[20, 5]["flyThrough"], "true")

        self.assertEqual(len(edges), 6 * 8 + 7 * 7 - 3 + 1)
        self.assertEqual(edge((5, 5), (10, 10))["enabled"], "true")
        self.assertEqual(edge((5, 5), (5, 10))["enabled"], "false")
        curved = edge((5, 10), (10, 10))
        self.assertEqual(root.find(f"controlPoints/*[@id='{curved['controlPoint']}']").get("x"), "7.5")
        self.assertEqual(
            [child.get("id") for child in root.find("areas/area")][::4], [curved["id"], nodes[5, 10]["id"]]
        )

        self.assertEqual(
            [(goal.get("objectiveType"), goal.get("type")) for goal in root.find("objectives")],
            [("matchType", "red"), ("blockType", "redB"), ("tile", ""), ("blockType", "greyA")],
        )
        self.assertEqual(len({block.get("type") for block in root.find("blocks")}), 37)
        self.assertEqual([score.get("value") for score in root.findall("stars/*/tresh")], ["1", "2", "3"])

    def test_a_source_that_cannot_be_read_is_refused(self):
        for changes, complaint in (
            (dict(board=board("..?....")), "means nothing"),
            (dict(board=board("......")), "equally long"),
            (dict(board=board("-......"), armour="1"), "no cell"),
            (dict(slides="/"), "starts where"),
            (dict(blocks=["pink"]), 'no block "pink"'),
            (dict(armor="1"), "unknown: armor"),
        ):
            with self.subTest(complaint), self.assertRaisesRegex(LevelError, complaint):
                level(**changes)

    def test_each_broken_rule_is_reported_alone(self):
        deliver = dict(delivery={"cap": 1, "queue": ["band"]})
        for changes, complaint in (
            (dict(board="......\n" * 7), "each side must be"),
            (dict(board=board("-------")), "four sides"),
            (dict(board=board(".-.....", "-......")), "(0, 0) has no link"),
            (dict(slides="...\n.V."), "fed from straight above"),
            (dict(board=board("~......"), armour="1"), "fly-through"),
            (dict(blocks={"red": 1, "green": 1, "blue": 1, "yellow": 0}), "four to six colours"),
            (dict(board=board("r......", "R......", "h......"), legend={"h": {"block": "red-x"}}), "run of three"),
            (dict(board=board(*["..#..#.", "#..#..#", ".#..#.."] * 2, "..#..#.")), "reshuffle"),
            (dict(objectives={}), "1 to 4 objectives"),
            (dict(objectives={"purple": 3}), "out of reach"),
            (dict(objectives={"cage": 2}, board=board("R......")), "out of reach"),
            (dict(objectives={"blue": 3}), '"gloves" does not exist'),
            (dict(delivery={"queue": ["band"]}), "cap of at least 1"),
            (dict(deliver, board=board(".......", "-......")), "(0, 0) does not drain"),
            (dict(deliver, board=board(*["......."] * 6, "1......")), "lowest row"),
            (dict(moves=95), "moves"),
            (dict(stars=[5, 5, 9]), "rising"),
            (dict(stars=[199, 500, 1000]), "at least a fifth of the third"),
        ):
            with self.subTest(complaint):
                found = list(faults(level(**changes), ICONS))
                self.assertEqual(len(found), 1, found)
                self.assertIn(complaint, found[0])


class Tour(unittest.TestCase):
    TUTORIALS = (0, 1, 2, 3, 4, 5, 10, 15, 20, 25, 30)

    def setUp(self):
        sources = (ROOT / "content" / "levels" / f"level_{index}.toml" for index in range(80))
        self.levels = [parse(tomllib.loads(source.read_text(encoding="utf-8"))) for source in sources]

    def test_no_two_levels_share_both_shape_and_objectives(self):
        first_with = {}
        for index, each in enumerate(self.levels):
            design = frozenset(each.cells), frozenset(objective.target for objective in each.objectives)
            with self.subTest(index):
                self.assertEqual(first_with.setdefault(design, index), index)

    def test_any_win_of_a_tutorial_earns_the_star_that_ends_it(self):
        # A win has a move left, worth 100, or has played them all, each worth at least 6 where there is no cage.
        for index in self.TUTORIALS:
            tutorial = self.levels[index]
            with self.subTest(index):
                self.assertFalse(any(cell.caged for cell in tutorial.cells.values()))
                self.assertLessEqual(tutorial.stars[0], min(100, 6 * tutorial.moves))
