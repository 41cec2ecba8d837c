"""The power-ups and boosters as the popups show them."""

from parts.board import special
from parts.drawing import filtered, icon, sparkle, use
from parts.power_ups import POWER_UPS

BIG = 220
BOOSTER = 96


def pictures():
    balloon = special("bomb", "ball")
    for name, drawing in POWER_UPS.items():
        yield f"{name}_big", icon(drawing, BIG)
    yield "booster_balloon_big", icon(balloon, BIG)
    yield "booster_balloon", icon(balloon, BOOSTER)
    yield "booster_clown", icon(use("clown"), BOOSTER)
    yield "booster_moves", icon(_blank_medal(), BOOSTER)


def _blank_medal():
    """The start popup writes the number of moves on it."""
    return filtered(
        "outline",
        filtered("puff", '<circle cx="50" cy="50" r="44" fill="url(#green-round)"/>'),
        '<circle cx="50" cy="50" r="34" fill="url(#cream-round)" stroke="$green_deep" stroke-width="2"/>',
    ) + sparkle(82, 17, 28)
