"""The popups before, during and after a level."""

from builder.nodes import group, image, nine_slice, text
from layouts.kit import (
    BEST_SCORE_FONT,
    BLUE_TEXT_FONT,
    BODY_FONT,
    HEAD_FONT,
    MIDDLE,
    SCORE_FONT,
    body,
    button,
    close_button,
    ok_button,
    panel,
    popup,
    portrait,
    purse,
    scene,
    social_button,
    titled_panel,
    well,
)

TOP = 66
FRIENDS_TOP = 718
BOOSTERS = ("booster_clown", "booster_moves", "booster_balloon")


def _level_popup(*children):
    return popup(titled_panel("Level 1", TOP, 640, crest=False), *children, close_button(TOP), _friends())


def _friends():
    """The six rows of the friends' scores, or the offer to connect that covers their place."""
    left, top = 42, FRIENDS_TOP + 28
    seats = [left + 6 + 112 * row for row in range(6)]
    offer = group(
        "fbContainer",
        well("ui_well_blue", size=(684, 204)),
        image("ui_team_mates", at=(20, 2)),
        text(
            "fbText",
            "Connect to see your friends’ scores and send them lives!",
            BLUE_TEXT_FONT,
            27,
            at=(262, 16),
            size=(406, 72),
        ),
        social_button("Facebook Connect", at=(275, 96)),
        at=(left, top),
    )
    return [
        panel(FRIENDS_TOP, 260, 740, "ui_panel_blue"),
        well("ui_well_blue", at=(left, top), size=(684, 204)),
        [_free_seat(x, top + 10) for x in seats],
        [_friend_row(f"slot{row + 1}", x, top + 10) for row, x in enumerate(seats)],
        button(
            "inviteFriendsButton", "Invite Friends", (300, 72), "blue", font_size=30, center=(MIDDLE, FRIENDS_TOP + 262)
        ),
        offer,
    ]


def _free_seat(x, y):
    """Seen where the game hides a row."""
    return [well("ui_well_seat", at=(x + 3, y), size=(106, 140)), image("ui_free_seat", center=(x + 56, y + 72))]


def _friend_row(name, x, y):
    return group(
        name,
        well("ui_well_night", at=(3, 0), size=(106, 140)),
        portrait("imgFrame", 21, 8, margin=10),
        text("nameText", "Name", BEST_SCORE_FONT, 21, at=(8, 78), size=(96, 27)),
        text("scoreText", "0", BEST_SCORE_FONT, 23, at=(8, 103), size=(96, 29)),
        group("giftButton", image("ui_gift", center=(30, 36)), at=(26, 120), size=(60, 70)),
        at=(x, y),
    )


def _stars(y, spread, scale):
    spots = (
        (MIDDLE - spread, y + 22 * scale, 0.86 * scale),
        (MIDDLE, y - 8 * scale, scale),
        (MIDDLE + spread, y + 22 * scale, 0.86 * scale),
    )
    return [
        [
            image("ui_star_socket", scale=size, center=(x, y)),
            group(f"star_{index}", image("ui_star", scale=size), center=(x, y)),
        ]
        for index, (x, y, size) in enumerate(spots)
    ]


def _booster(index, y):
    center = (MIDDLE + 168 * (index - 1), y)
    corner = (108, 106)
    moves = text("movesText", "+5", HEAD_FONT, 38, center=(65, 63), size=(70, 52))
    return [
        group(
            f"boosterLock_{index}",
            image("ui_booster_locked"),
            image("ui_padlock", center=(66, 63)),
            center=center,
            size=(132, 132),
        ),
        group(
            f"boosterActive_{index}",
            image("ui_booster_open"),
            image(BOOSTERS[index], center=(66, 64)),
            [moves] if BOOSTERS[index] == "booster_moves" else [],
            image("ui_badge", center=corner),
            text("numTextField", "3", HEAD_FONT, 30, center=(corner[0], corner[1] - 1), size=(44, 40)),
            group("plus", image("ui_plus"), center=corner),
            group("checkMark", image("ui_chosen"), center=(110, 22)),
            center=center,
            size=(132, 132),
        ),
    ]


def _start():
    """The objective shares a well with the stars, and the boosters stand on a shelf of their own, so that no booster
    and its stock read as one of the level's targets."""
    return _level_popup(
        well(center=(MIDDLE, TOP + 185), size=(560, 242)),
        image("ui_scene_low", center=(MIDDLE, TOP + 147)),
        _stars(TOP + 144, 124, 0.72),
        text(
            "objectiveLabel", "Objective:", BODY_FONT, 32, color="$leather", center=(MIDDLE, TOP + 246), size=(400, 42)
        ),
        body("collectLabel", "Collect all targets before moves run out!", TOP + 280, height=36, font_size=25),
        nine_slice("ui_tray", 30, center=(MIDDLE, TOP + 402), size=(560, 156)),
        [_booster(index, TOP + 402) for index in range(len(BOOSTERS))],
        ok_button("Play", TOP + 548),
    )


def _won():
    return _level_popup(
        scene("ui_art_confetti", TOP + 72),
        _stars(TOP + 188, 160, 1.05),
        well("ui_well_night", center=(MIDDLE, TOP + 402), size=(540, 136)),
        image("ui_batsman", scale=0.72, center=(MIDDLE - 196, TOP + 388)),
        text("yScore", "Current Score: 0", SCORE_FONT, 36, center=(MIDDLE + 66, TOP + 380), size=(380, 52)),
        text("bScore", "Best score: 0", BEST_SCORE_FONT, 30, center=(MIDDLE + 66, TOP + 430), size=(380, 42)),
        button("shareButton", "Share", (250, 96), "orange", font_size=44, center=(MIDDLE - 135, TOP + 542)),
        ok_button("Next", TOP + 542, MIDDLE + 135),
    )


def _lost():
    return _level_popup(
        scene("Game-lose-art", TOP + 72, "ui_scene_dusk"),
        body("bScore", "It didn't go too well\nBetter luck next time", TOP + 404, height=110, font_size=36),
        button("replayButton", "Replay", (380, 96), font_size=44, center=(MIDDLE, TOP + 536)),
    )


def _objective(index, y):
    center = (MIDDLE + 128 * (index - 1.5), y)
    picture_size = 86  # The game enlarges the objective's icon to this.
    return group(
        f"objectice_{index}",
        well("ui_well_night", size=(120, 152)),
        group("image", center=(60, 56), size=(picture_size, picture_size)),
        text("value", "20", "gameplayFont", 40, center=(60, 122), size=(108, 52)),
        center=center,
    )


def _introduction():
    top = 420
    return popup(
        image("ui_batsman", center=(MIDDLE + 10, top - 88)),
        panel(top, 340),
        body("text", "Complete Objective!", top + 70, height=60, font_size=40),
        image("ui_scene_objectives", center=(MIDDLE, top + 200)),
        [_objective(index, top + 200) for index in range(4)],
    )


def _more_moves():
    top = 160
    return popup(
        titled_panel("Out of moves!", top, 760),
        scene("Game-lose-art", top + 76, "ui_scene_dusk"),
        purse("userHCv", top + 336),
        body("text", "You Lost The Match", top + 404, height=50, font_size=38),
        text(
            "offer",
            "Play on with 5 more moves?",
            BODY_FONT,
            28,
            color="$leather",
            center=(MIDDLE, top + 448),
            size=(500, 40),
        ),
        button("buyMoves", "Keep Playing 25", (410, 96), coin=True, font_size=36, center=(MIDDLE, top + 540)),
        button("exitButton", "End Game", (250, 96), "orange", font_size=34, center=(MIDDLE, top + 654)),
    )


def layouts():
    yield "startPopup", _start()
    yield "endGamePopup", _won()
    yield "replayGamePopup", _lost()
    yield "gameIntoductionPopup", _introduction()
    yield "buyMovesPopup", _more_moves()
