"""The title's two buttons and their labels."""

from common.ui.controls import button
from scenery.draw import WHITE, circle, edge, figure, label, line, picture, place, shape, star

SIGN_IN_LABEL_SIZE = (410, 76)


def _caption(words, x, y, size, colour):
    rim = edge(f"{colour}_deep", size / 5)
    return [label(words, x, y + 3, size, f"{colour}_deep", **rim), label(words, x, y, size, WHITE, **rim)]


def _controller():
    body = "M-16-16H16Q28-16 31 8Q32 20 23 19Q18 18 13 10H-13Q-18 18-23 19Q-32 20-31 8Q-28-16-16-16Z"
    return [
        shape(body, "steel-down", **edge("ink", 3)),
        line("M-21-3H-9M-15-9V3", "ink", 4),
        circle(11, 0, 3.6, "blue"),
        circle(19, -6, 3.6, "green"),
    ]


def _sign_in(symbol, words):
    return picture(*SIGN_IN_LABEL_SIZE, place(42, 40, symbol), _caption(words, 240, 55, 40, "red"))


def pictures():
    yield "title_play_button", picture(250, 96, button(250, 96, "orange"))
    yield "title_play_label", picture(170, 76, _caption("PLAY", 85, 57, 54, "orange"))
    yield "title_sign_in_button", picture(474, 110, button(474, 110, "red"))
    yield "title_sign_in_label", _sign_in(place(0, 0, _controller(), scale=1.15), "Sign in")
    yield "gameCenter_label", _sign_in(figure("trophy", 0, 0, 64), "Game Center")
    yield "gameCircle_label", _sign_in(star(0, 2, 62, "gold-round", **edge("ink", 6)), "Game Circle")
    yield "Controller Title Screen", picture(
        174, 110, button(174, 110, "red"), place(87, 50, _controller(), scale=1.55)
    )
