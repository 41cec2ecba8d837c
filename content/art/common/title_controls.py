"""The title's two buttons and their labels."""

from common.ui.controls import button
from scenery.draw import WHITE, circle, edge, ellipse, figure, group, label, line, picture, place, rect, shape, sparkle, star

SIGN_IN_LABEL_SIZE = (410, 76)
PLAY_HALO_SIZE = (520, 240)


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
    return picture(*SIGN_IN_LABEL_SIZE, place(80, 40, symbol, scale=0.8), _caption(words, 232, 52, 33, "leather"))


def _quiet_button(width, box_width):
    """Smaller than the box that takes its touches, and darker than Play, which is to be seen first."""
    return place((box_width - width) / 2, 28, button(width, 78, "leather"))


def _play_halo():
    """A gold setting in a pool of light."""
    width, height = PLAY_HALO_SIZE
    setting = rect(-141, -64, 282, 128, "gold-down", 47, **edge("ink", 5))
    studs = rect(-132, -55, 264, 110, "none", 39, stroke=WHITE, stroke_width=5, stroke_dasharray="0 16.7",
                 stroke_linecap="round")
    glow = ellipse(0, 0, width / 2, height / 2, "glow")
    sparkles = [sparkle(-140, -50, 44), sparkle(150, 40, 36), sparkle(176, -30, 22), sparkle(-178, 26, 20)]
    return picture(width, height, place(width / 2, height / 2, glow, group(setting, filter="shadow-wide"), studs, sparkles))


def pictures():
    yield "title_play_halo", _play_halo()
    yield "title_play_button", picture(250, 96, button(250, 96, "orange"))
    yield "title_play_label", picture(210, 84, _caption("PLAY", 105, 64, 66, "orange"))
    yield "title_sign_in_button", picture(474, 110, _quiet_button(360, 474))
    yield "title_sign_in_label", _sign_in(place(0, 0, _controller(), scale=1.15), "Sign in")
    yield "gameCenter_label", _sign_in(figure("trophy", 0, 0, 64), "Game Center")
    yield "gameCircle_label", _sign_in(star(0, 2, 62, "gold-round", **edge("ink", 6)), "Game Circle")
    yield "Controller Title Screen", picture(
        174, 110, _quiet_button(124, 174), place(87, 63, _controller(), scale=1.1)
    )
