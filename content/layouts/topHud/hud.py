"""The controls that lie over the map and the levels."""

import math

from builder.nodes import group, image, nine_slice, text
from layouts.kit import BLUE_TEXT_FONT, BODY_COLOUR, BODY_FONT, SCREEN, button, well

# The top left corner above this belongs to the developer console.
COUNTER_TOP = 26

CORNER_SIZE = 400
GEAR_CENTER = (CORNER_SIZE - 60, CORNER_SIZE - 56)
FAN_RADIUS = 230
FAN_ANGLES = (180, 210, 240, 270)


def _counter(name, column, token, *extras, can_buy=True):
    return group(
        name,
        *extras,
        nine_slice("ui_counter", (34, 31, 34, 31), at=(30, 4), size=(210, 64)),
        image(token, center=(46, 37)),
        [image("ui_plus", center=(209, 37))] if can_buy else [],
        text("label", "0", BODY_FONT, 34, color=BODY_COLOUR, at=(86, 14), size=(98 if can_buy else 130, 48)),
        at=(6 + 253 * column, COUNTER_TOP),
        size=(250, 102),
    )


def _top_bar():
    countdown = group(
        "rtContainer",
        well("ui_well_blue", size=(124, 60)),
        text("refilLabel", "29:59", BLUE_TEXT_FONT, 26, at=(8, 22), size=(108, 34)),
        at=(74, 44),
    )
    return group(
        "topHud",
        image("ui_top_bar"),
        _counter("heardButton", 0, "ui_heart", countdown),
        _counter("coinButton", 1, "ui_coin"),
        _counter("inboxButton", 2, "ui_envelope", can_buy=False),
        anchor=dict(top=0, horizontalCenter=0),
    )


def _fan_button(name, texture, position):
    angle = math.radians(FAN_ANGLES[position])
    return group(
        name,
        image(texture),
        center=(GEAR_CENTER[0] + FAN_RADIUS * math.cos(angle), GEAR_CENTER[1] + FAN_RADIUS * math.sin(angle)),
    )


def _corner():
    # The gear's button is 140 square. It hangs over the screen's edge, or it would cover a tall board's last cell.
    gear_corner = CORNER_SIZE - 100
    gear = image("ui_gear", center=(GEAR_CENTER[0] - gear_corner, GEAR_CENTER[1] - gear_corner))
    return group(
        "bottomHud",
        _fan_button("musicButton", "musicOn", 0),
        _fan_button("soundButton", "volumeOn", 1),
        _fan_button("helpButton", "ui_help", 2),
        _fan_button("exitButton", "ui_settings", 3),
        _fan_button("gameExitButton", "ui_quit", 3),
        group("settingsButton", gear, at=(gear_corner, gear_corner), size=(140, 140)),
        at=(SCREEN[0] - CORNER_SIZE, SCREEN[1] - CORNER_SIZE),
        size=(CORNER_SIZE, CORNER_SIZE),
        anchor=dict(right=0, bottom=0),
    )


def layouts():
    more_games = button(
        "moreGames", "More Games", (250, 88), font_size=32, at=(12, SCREEN[1] - 100), anchor=dict(left=12, bottom=12)
    )
    # The view slips its veil in above "topHud" after moving "bottomHud" there, so the corner must come first.
    hud = group("hud", more_games, _corner(), _top_bar(), layout="anchor", size=SCREEN)
    yield "topHud", group("", hud)
