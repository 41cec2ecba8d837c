"""The popups that sell power-ups and lives."""

from builder.nodes import group, image, text
from layouts.kit import (
    BLUE_TEXT_FONT,
    MIDDLE,
    body,
    button,
    close_button,
    panel,
    popup,
    purse,
    scene,
    social_button,
    titled_panel,
    well,
)


def _power_up():
    top = 220
    goods_size = 154  # The game shrinks the power-up's picture to this.
    return popup(
        titled_panel("Purchase Item", top, 640),
        scene("ui_art_shop", top + 76),
        # The extra moves have no picture of the game's choosing; other goods take their place.
        group("container", image("booster_moves_big"), center=(MIDDLE + 70, top + 76 + 104), size=(goods_size, goods_size)),
        purse("userHC", top + 342),
        body("text", "Are you sure you want to buy Balloon x5 for 25 coins?", top + 430),
        button("buyMoves", "Buy for 25", (410, 96), coin=True, font_size=42, center=(MIDDLE, top + 538)),
        close_button(top),
    )


def _lives():
    top = 150
    return popup(
        titled_panel("Ask for Lives", top, 820),
        scene("ui_art_new_life", top + 76),
        purse("userHC", top + 336),
        body(
            "text",
            "Purchase additional lives now or ask\nyour friends to send them to you",
            top + 416,
            height=76,
            font_size=27,
        ),
        well("ui_well_blue", center=(MIDDLE, top + 494), size=(500, 60)),
        text(
            "countDownText",
            "Countdown to next life: 29:59",
            BLUE_TEXT_FONT,
            28,
            center=(MIDDLE, top + 496),
            size=(470, 44),
        ),
        button("buyLivesButton", "Buy 1 life for 20", (360, 100), coin=True, font_size=32, center=(MIDDLE, top + 598)),
        social_button("Ask for lives", center=(MIDDLE, top + 714)),
        close_button(top),
    )


def _lives_full():
    top = 240
    return popup(
        titled_panel("Ask for Lives", top, 600),
        scene("ui_art_new_life", top + 76),
        body("text", "Your lives are full! Ask your friends for some to keep for later.", top + 386),
        social_button("Ask for lives", center=(MIDDLE, top + 502)),
        close_button(top),
    )


def _not_enough_coins():
    top = 170
    return popup(
        panel(top, 700),
        scene("ui_art_no_coins", top + 50, "ui_scene_dusk"),
        purse("userHC", top + 306),
        body("text", "Not enough coins !", top + 384, height=56, font_size=38),
        button("buyCoins", "Buy more", (360, 100), coin=True, center=(MIDDLE, top + 480)),
        button("closeButton", "Exit", (250, 100), "orange", center=(MIDDLE, top + 596)),
    )


def layouts():
    yield "buyPowerUpPopup", _power_up()
    yield "askForLives", _lives()
    yield "askForLivesFull", _lives_full()
    yield "notEnoughCoins", _not_enough_coins()
