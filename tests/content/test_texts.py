"""The texts of the language file that must agree with texts elsewhere in the content."""

import ast
import json
import unittest
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"

# The help pages teach the power-ups in this order, one page each from page 7 on.
POWER_UP_PAGES = {
    7: "skill-Horn",
    8: "skill-DestroyBalloon",
    9: "skill-LongBalloon",
    10: "skill-LongAcrossBanner",
    11: "skill-ClownCostume",
    12: "skill-ovenMitt",
}


def tooltips():
    tree = ast.parse((CONTENT / "layouts" / "gameplay" / "tooltips.py").read_text())
    table = next(node.value for node in tree.body if isinstance(node, ast.Assign) and node.targets[0].id == "TOOLTIPS")
    return {skill: description for skill, (_, description) in ast.literal_eval(table).items()}


def one_line(text):
    return " ".join(text.replace("\r", " ").split())


class HelpPages(unittest.TestCase):
    def test_each_power_up_page_says_what_its_tooltip_says(self):
        texts = json.loads((CONTENT / "texts" / "en_EN.json").read_text())
        descriptions = tooltips()
        for page, skill in POWER_UP_PAGES.items():
            with self.subTest(page=page):
                self.assertEqual(texts[f"help_text_{page}"], one_line(descriptions[skill]) + ".")
