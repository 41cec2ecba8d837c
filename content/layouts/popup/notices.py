"""Popups that show an illustration, say one thing and wait for an answer."""

from builder.nodes import group, image
from layouts.kit import (
    MIDDLE,
    PANEL_WIDTH,
    body,
    button,
    close_button,
    ok_button,
    popup,
    scene,
    social_button,
    titled_panel,
)

TOP = 240
ANSWER_Y = TOP + 502


def _notice(title, illustration, message, *answers, message_name="desText", window="ui_scene_day", width=PANEL_WIDTH):
    return popup(
        titled_panel(title, TOP, 600 if answers else 480, width),
        scene(illustration, TOP + 76, window),
        body(message_name, message, TOP + 386, height=104),
        *answers,
    )


def _quit_question(illustration):
    return _notice(
        "Are you sure?",
        illustration,
        "Are you sure you want to\nquit ?",
        button("exitButton", "Quit", (240, 88), "orange", center=(MIDDLE - 163, ANSWER_Y - 6)),
        button("closeButton", "Keep playing", (310, 88), center=(MIDDLE + 128, ANSWER_Y - 6)),
        message_name="text",
        window="ui_scene_dusk",
        width=680,
    )


def _social_invitation():
    top = 190
    return popup(
        titled_panel("Facebook", top, 700),
        scene("ui_art_connect", top + 76),
        body("text", "Connect to Facebook to exchange free lives with your friends!", top + 382),
        social_button("Connect!", center=(MIDDLE, top + 494)),
        button("closeButton", "No, thanks", (310, 88), "orange", font_size=34, center=(MIDDLE, top + 602)),
    )


def _rating():
    top = 160
    answers = (("rateUs", "Sure!", "green"), ("never", "No, thanks", "orange"), ("later", "Later", "orange"))
    return popup(
        titled_panel("Rate Us!", top, 760),
        scene("ui_art_rating", top + 76),
        body("text", "Enjoying the game?\rPlease rate us!", top + 380),
        [
            button(name, label, (310, 80), colour, font_size=34, center=(MIDDLE, top + 480 + 92 * row))
            for row, (name, label, colour) in enumerate(answers)
        ],
        close_button(top),
    )


def _sign_in():
    sign_in = group(
        "gameCenterButton",
        image("title_sign_in_button"),
        group("icon", image("title_sign_in_label"), at=(32, 23)),
        center=(MIDDLE, ANSWER_Y - 12),
    )
    return _notice(
        "Sign-in",
        "ui_art_honours",
        "Sign in to earn achievements and climb the leaderboards!",
        sign_in,
        close_button(TOP),
    )


def layouts():
    ok = ok_button("Ok", ANSWER_Y)
    yield "errorPopup", _notice("Error", "ui_art_error", "ERROR MESSAGE", ok, close_button(TOP))
    yield "networkError", _notice(
        "Connection Error",
        "ui_art_offline",
        "Please verify your internet connection or try again later.",
        ok,
        window="ui_scene_dusk",
    )
    yield "exitGamePopup", _quit_question("ui_art_leaving")
    yield "gameplaySettings", _quit_question("Game-lose-art")

    yield "facebookConnectionPopup", _social_invitation()
    yield "fbConnectionInProgress", _notice("Facebook", "ui_art_connecting", "Connection in progress...")
    yield "fbConnectedConfirm", _notice("Facebook", "ui_art_connected", "Connected successful", ok)
    yield "fbConnectedError", _notice(
        "Facebook", "ui_art_not_connected", "Connection error", ok, window="ui_scene_dusk"
    )

    yield "messagesLivesFull", _notice(
        "Message", "ui_art_full_lives", "You have reached lifes limit. We'll store your message for later usage.", ok
    )
    yield "transactionStatusPopup", _notice("Payment", "ui_art_payment", "shop connection...")
    yield "progressPopup", _notice(
        "Welcome back!",
        "ui_art_saved_progress",
        "We found your saved progress.\nLoad it and replace this game?",
        ok_button("Yes", ANSWER_Y, MIDDLE - 135),
        button("closeButton", "No", (250, 96), "orange", font_size=44, center=(MIDDLE + 135, ANSWER_Y)),
    )
    yield "rateUsPopup", _rating()
    yield "logToGameCenter", _sign_in()
