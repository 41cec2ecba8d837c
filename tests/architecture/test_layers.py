"""Includes point downwards, and only the host sees the system's libraries."""

import re
import unittest
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"

# From the ground up. A file belongs to the layer that lists the longest start of its path.
LAYERS = [
    ["platform/core/"],
    ["platform/display/", "platform/audio/", "platform/storage/", "platform/services/"],
    ["platform/assets/", "platform/ui/"],
    ["utils/"],
    [
        "zun/config/",
        "zun/event/",
        "zun/data/",
        "zun/interfaces/",
        "zun/gameCenters/AchivmentManager",
        "zun/manager/GameSounds",
        "zun/manager/GlobalAssetManager",
        "zun/manager/JugglerManager",
        "zun/manager/LanguageManager",
        "zun/manager/LeaderboardManager",
        "zun/manager/LocalNotificationManager",
        "zun/manager/RefillEnergyManager",
        "zun/manager/SceneAssetManager",
        "zun/manager/popup/PopupFactory",
        "zun/utils/ParseHelper",
        "minigames/consts/",
        "minigames/events/",
    ],
    ["socialTemplate/", "sdkController/"],
    ["minigames/match3/"],
    ["minigames/"],
    ["zun/"],
    ["host/common/"],
    ["host/graphics/", "host/sandbox/"],
    ["host/desktop/", "host/headless/"],
]

HOST_LIBRARIES = ("SDL", "GLES", "EGL", "sqlite3", "curl/")


def layer_of(path):
    starts = [(len(start), height) for height, layer in enumerate(LAYERS) for start in layer if path.startswith(start)]
    return max(starts)[1]


def includes():
    """Yields (file, included path) for every include in the sources."""
    for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        for included in re.findall(r'^#include [<"](.+)[>"]', file.read_text(), re.MULTILINE):
            yield file.relative_to(SOURCES).as_posix(), included


class Layers(unittest.TestCase):
    maxDiff = None

    def test_no_include_points_up(self):
        own = [(file, included) for file, included in includes() if (SOURCES / included).is_file()]
        self.assertTrue(own)
        self.assertEqual([f"{file} -> {up}" for file, up in own if layer_of(up) > layer_of(file)], [])

    def test_only_the_host_sees_the_system(self):
        users = {file.split("/")[0] for file, included in includes() if included.startswith(HOST_LIBRARIES)}
        self.assertEqual(users, {"host"})
