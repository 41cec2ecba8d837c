"""The two settings popups and the help."""

from builder.nodes import group, image, text
from layouts.kit import (
    BODY_COLOUR,
    BODY_FONT,
    HEAD_FONT,
    MIDDLE,
    SCORE_FONT,
    body,
    button,
    close_button,
    popup,
    scene,
    social_button,
    titled_panel,
)

TOP = 100
SIGN_IN_Y = TOP + 444


def _settings(*game_centre):
    notifications = group(
        "notificationButton",
        image("ui_tick_box", center=(30, 40)),
        group("tick", image("ui_tick"), center=(30, 40)),
        text(
            "label",
            "Notifications Enabled",
            BODY_FONT,
            24,
            color=BODY_COLOUR,
            align="left",
            at=(68, 10),
            size=(270, 60),
        ),
        center=(MIDDLE - 8, TOP + 752),
        size=(310, 80),
    )
    return popup(
        titled_panel("Settings", TOP, 880, crest=False),
        scene("ui_art_honours", TOP + 76),
        *game_centre,
        social_button("Login to Facebook", center=(MIDDLE, TOP + 556)),
        button("supportButton", "Support", (310, 80), "orange", font_size=34, center=(MIDDLE, TOP + 660)),
        notifications,
        text(
            "version",
            "version: 00.00.11",
            BODY_FONT,
            20,
            color="$wood_dark",
            center=(MIDDLE, TOP + 814),
            size=(300, 28),
        ),
        close_button(TOP),
    )


def _honours_buttons():
    """Often hidden, so they lie over the edge of the picture, where they leave no gap."""
    return [
        button("leaderboardButton", "Leaderboard", (200, 80), font_size=23, center=(MIDDLE - 110, TOP + 340)),
        button("achivmentButton", "Achievements", (200, 80), font_size=23, center=(MIDDLE + 110, TOP + 340)),
    ]


def _google_settings():
    sign_out = group("gameCenterSignOut", image("sign_out_button"), center=(MIDDLE, SIGN_IN_Y + 1))
    return _settings(
        group("googleActive", _honours_buttons(), sign_out),
        button("deactiveGoogle", "Sign in", (460, 90), "red", icon=image("ui_controller"), center=(MIDDLE, SIGN_IN_Y)),
    )


def _other_settings():
    return _settings(
        _honours_buttons(),
        button(
            "gamecenterButton",
            "Log in to Game Center",
            (460, 90),
            "red",
            icon=group("icon", image("gameCenter_icon")),
            font=HEAD_FONT,
            font_size=29,
            center=(MIDDLE, SIGN_IN_Y),
        ),
    )


def _help():
    top = 170
    return popup(
        titled_panel("How to play", top, 740),
        group("imageContainer", center=(MIDDLE, top + 276), size=(520, 400)),
        body("popupText", "Swap items to match three of the same color.", top + 532, font_size=29),
        button("prevButton", "Prev", (170, 90), center=(MIDDLE - 176, top + 638)),
        text("pageCount", "1/12", SCORE_FONT, 40, center=(MIDDLE, top + 636), size=(160, 56)),
        button("nextButton", "Next", (170, 90), center=(MIDDLE + 176, top + 638)),
        close_button(top),
    )


def layouts():
    yield "gameSettings", _google_settings()
    yield "gameSettingsRest", _other_settings()
    yield "howToPlay", _help()
