"""The title screen. The game fits "container" to the screen and moves the buttons with its bottom edge."""

from builder.nodes import group, image, nine_slice
from scenery.title import HEIGHT, WIDTH

ALL_EDGES = dict(top=0, right=0, bottom=0, left=0)


def backdrop():
    """Only the plain sky above the scene stretches; kites come into view as the screen gets taller."""
    return group(
        "container",
        nine_slice("IntroScreen", (2, 2, 2, HEIGHT - 10), size=(WIDTH, HEIGHT), anchor=ALL_EDGES),
        group("highSky", image("title_high_sky"), at=(0, -400), anchor=dict(left=0, bottom=HEIGHT)),
        layout="anchor",
        size=(WIDTH, HEIGHT),
    )


def start_button():
    return group(
        "startButton",
        image("title_play_halo", center=(125, 48)),
        image("title_play_button"),
        image("title_play_label", at=(20, 0)),
        at=(259, HEIGHT - 324),
        size=(250, 96),
    )


def game_centre_button():
    return group(
        "gameCenterButton",
        image("title_sign_in_button"),
        group("icon", image("title_sign_in_label"), at=(32, 23)),
        at=(147, HEIGHT - 210),
    )


def layouts():
    yield "initScene", group("", backdrop(), start_button(), game_centre_button(), size=(WIDTH, HEIGHT))
