"""The power-ups and boosters as the popups show them."""

from parts.board import special
from parts.drawing import filtered, icon, sparkle, use
from parts.power_ups import POWER_UPS

BIG = 220
BOOSTER = 96
FIVE_MORE = '<text x="48" y="64" font-size="40" class="lettering" fill="#fff" stroke="$red_dark" stroke-width="7">+5</text>'


def pictures():
    balloon = special("bomb", "ball")
    for name, drawing in POWER_UPS.items():
        yield f"{name}_big", icon(drawing, BIG)
    yield "booster_balloon_big", icon(balloon, BIG)
    yield "booster_balloon", icon(balloon, BOOSTER)
    yield "booster_clown", icon(use("clown"), BOOSTER)
    yield "booster_moves", icon(_blank_medal(), BOOSTER)
    yield "booster_moves_big", icon(_blank_medal() + FIVE_MORE, BIG)


def _blank_medal():
    """The start popup writes the number of moves on it."""
    return filtered(
        "outline",
        filtered("puff", '<circle cx="50" cy="50" r="44" fill="url(#green-round)"/>'),
        '<circle cx="50" cy="50" r="34" fill="url(#cream-round)" stroke="$green_deep" stroke-width="2"/>',
    ) + sparkle(82, 17, 28)
