"""The road and the plates that the map is generated from."""

import json
import math
import subprocess
import sys
import unittest
from itertools import combinations
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "content" / "art"

SURVEY = """
import json
from tour import road
print(json.dumps({"height": road.HEIGHT, "tops": road.TOPS, "spots": list(road.level_spots())}))
"""
PLATE = 104
HUD_HEIGHT = 130


class Map(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.map = json.loads(subprocess.check_output([sys.executable, "-B", "-c", SURVEY], cwd=ART))

    def test_each_region_ends_on_the_level_that_ends_it_in_the_game(self):
        last_levels = [sum(y >= top for _, y in self.map["spots"]) for top in self.map["tops"]]
        self.assertEqual(last_levels, [11, 20, 28, 38, 48, 59, 70, 80])
        self.assertEqual(self.map["height"], 10240)

    def test_every_plate_can_be_tapped(self):
        for x, y in self.map["spots"]:
            self.assertTrue(PLATE / 2 <= x <= 768 - PLATE / 2, (x, y))
            self.assertTrue(HUD_HEIGHT <= y <= self.map["height"] - HUD_HEIGHT, (x, y))
        self.assertGreater(min(math.dist(*pair) for pair in combinations(self.map["spots"], 2)), PLATE * 1.2)
