"""The screen of a level, without the board."""

from builder.nodes import group, image, nine_slice, text
from parts import scoreboard

FONT = "gameplayFont"
SCREEN = (768, 1024)
BAR_HEIGHT = 90
SLOTS = 6
SLOT_WIDTH = 100


def layouts():
    yield "minigameScene", group(
        "",
        # The view stretches the first child to the screen.
        image("stage_field"),
        image("stage_stands"),
        _scoreboard(),
        _power_up_bar(at=(0, SCREEN[1] - BAR_HEIGHT)),
        size=SCREEN,
    )
    yield "gameHudDown", group("", _power_up_bar())


def _scoreboard():
    score_x, moves_x = scoreboard.SCORE[0], scoreboard.MOVES[0]
    return [
        image("hud_meter_track", center=scoreboard.METER),
        # The HUD puts the star marks two places above the fill: just over the scoreboard, which covers it.
        group("fill", image("hud_meter_fill"), center=scoreboard.METER),
        image("hud_scoreboard"),
        _caption("target", "TARGET", (167, 81)),
        _caption("score", "SCORE", (score_x, 80)),
        _caption("moves", "MOVES", (moves_x, 161)),
        _digits("s", scoreboard.SCORE, scoreboard.SCORE_DIGIT, 4, 36),
        _digits("m", scoreboard.MOVES, scoreboard.MOVES_DIGIT, 2, 50),
    ]


def _caption(name, words, center):
    return text(name, words, FONT, 22, color="$gold_light", center=center, size=(160, 34))


def _digits(prefix, center, card, count, font_size):
    box = (card[0] + 16, card[1] + 16)
    return [text(f"{prefix}{place}", "0", FONT, font_size, center=middle, size=box)
            for place, middle in enumerate(scoreboard.digit_centres(center, card, count))]


def _power_up_bar(**place):
    return group(
        "powerups",
        image("stage_boundary"),
        nine_slice("hud_bar", 30, name="powerupFrame", at=(6, 0), size=(18 + SLOTS * SLOT_WIDTH, BAR_HEIGHT)),
        [_slot(index) for index in range(SLOTS)],
        **place,
    )


def _slot(index):
    """Ends 10 units above the bottom of the screen, and its stock badge 7 units, so the bar's leather shows below."""
    stock = (80, 52)
    return group(
        f"powerup_{index}",
        image("hud_slot", at=(4, 1)),
        group("powerupButton", at=(14, 5), size=(64, 64)),
        image("hud_stock", center=stock),
        text("numTextField", "5", FONT, 32, center=stock, size=(40, 44)),
        at=(15 + index * SLOT_WIDTH, 9),
        size=(SLOT_WIDTH, 74),
    )
