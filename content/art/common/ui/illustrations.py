"""What stands in each popup's window. Every picture has the window's size and is laid straight over it."""

import random

from parts.drawing import filtered, place, sparkle, svg, use

from .characters import batsman, duck, mascot, stumps
from .controls import CROSS, PLUS, QUESTION, TICK, disc
from .icons import coin_pile

CLOUD = "M24 72Q5 72 5 55Q6 41 20 40Q22 20 43 20Q59 20 65 33Q84 29 87 47Q97 51 95 61Q93 72 79 72Z"


def _picture(*body):
    return svg(540, 250, *body, trim=True)


def _prop(drawing, x, y, size, turn=0):
    """Outlined after scaling, so that large and small things share one line."""
    return filtered("shadow", filtered("outline", place(drawing, x, y, size, turn)))


def _glow(x, y, radius):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="url(#glow)"/>'


def _sparkles(*spots):
    return "".join(sparkle(*spot) for spot in spots)


def _bubble(x, y, sign):
    shape = '<path d="M30 12H70Q94 12 94 36V48Q94 72 70 72H44L16 92 22 71Q6 66 6 48V36Q6 12 30 12Z" fill="#fff"/>'
    return _prop(shape, x, y, 112) + place(sign, x, y - 9, 52)


def _confetti():
    chance = random.Random(3)
    colours = ("$red", "$yellow", "$green_light", "$pink", "$purple", "$orange", "#fff")
    return "".join(
        f'<rect x="-6" y="-3" width="12" height="6" rx="1.5" fill="{chance.choice(colours)}" transform="translate('
        f'{chance.uniform(22, 518):.0f} {chance.uniform(18, 228):.0f}) rotate({chance.uniform(0, 180):.0f})"/>'
        for _ in range(70)
    )


def _out_for_a_duck():
    return _picture(
        place(stumps(broken=True), 140, 132, 180), place(use("ball"), 236, 200, 40), place(duck(), 370, 118, 204)
    )


def _rain_stops_play():
    rain = "".join(
        f"M{x} {y}l-6 16"
        for x, y in ((322, 128), (350, 150), (378, 126), (404, 156), (428, 128), (330, 182), (380, 186))
    )
    bars = "".join(
        f'<path d="M{50 - r} {66 - r}Q50 {66 - 1.9 * r} {50 + r} {66 - r}" class="line" stroke="#fff" '
        'stroke-width="5"/>'
        for r in (8, 16)
    )
    cloud = (
        f'<path d="{CLOUD}" fill="$steel_dark" filter="url(#puff)"/>{bars}<circle cx="50" cy="63" r="3.4" fill="#fff"/>'
    )
    return _picture(
        place(mascot("sad", "shrug", gaze=(2, -2)), 175, 138, 200),
        f'<path d="{rain}" class="line" stroke="$sky_light" stroke-width="5"/>',
        _prop(cloud, 378, 76, 170),
        place(disc("red", CROSS), 440, 102, 52),
    )


def _warning():
    sign = (
        '<rect x="46.5" y="60" width="7" height="42" rx="2" fill="url(#wood-across)"/>'
        '<path d="M44 6Q50-3 56 6L86 60Q90 69 80 69H20Q10 69 14 60Z" fill="url(#yellow-down)" filter="url(#puff)"/>'
        '<path d="M50 24V44M50 57v.1" class="line" stroke="$ink" stroke-width="8"/>'
    )
    return _picture(place(mascot("startled", "shrug", gaze=(2.5, 0)), 180, 138, 200), _prop(sign, 380, 130, 185, 5))


def _two_friends(mood, pose, between):
    friend = place(mascot(mood, pose, "green", gaze=(2, 0)), 115, 146, 180)
    return _picture(
        place(mascot(mood, pose, gaze=(2, 0)), 115, 146, 180),
        f'<g transform="translate(540) scale(-1 1)">{friend}</g>',
        _glow(270, 108, 100),
        between,
    )


def _network_badge(corner=""):
    return filtered("shadow", place(disc("blue", use("friends"), 62), 270, 104, 124)) + place(corner, 314, 150, 56)


def _waiting_dots():
    return "".join(f'<circle cx="{x}" cy="50" r="12" fill="#fff"/>' for x in (16, 50, 84))


def _new_life():
    return _picture(
        _glow(330, 122, 125),
        place(mascot(pose="show", gaze=(2, 0)), 125, 150, 172),
        _prop(use("heart"), 335, 124, 205),
        filtered("shadow", place(PLUS, 335, 118, 88)),
        _sparkles((452, 66, 36), (226, 46, 26), (440, 178, 22)),
    )


def _full_lives():
    spots = ((100, 150, -22), (168, 78, -12), (270, 50, 0), (372, 78, 12), (440, 150, 22))
    return _picture(
        *(_prop(use("heart"), x, y, 78, turn) for x, y, turn in spots), place(mascot(pose="cheer"), 270, 164, 152)
    )


def _five_stars():
    spots = ((92, 140, 84, -24), (166, 74, 90, -12), (270, 48, 92, 0), (374, 74, 90, 12), (448, 140, 84, 24))
    return _picture(*(_prop(use("reward-star"), *spot) for spot in spots), place(mascot(pose="cheer"), 270, 168, 148))


def _treasure():
    return _picture(
        _glow(360, 140, 110),
        place(mascot("patient", "show", gaze=(2.5, 0)), 160, 140, 196),
        _prop(coin_pile(), 365, 146, 180),
        _sparkles((450, 70, 34), (300, 62, 24)),
    )


def _empty_purse():
    return _picture(
        place(mascot("sad", "shrug", gaze=(2, 1)), 190, 116, 180),
        _bubble(358, 78, filtered("outline", use("coin"))),
        place(disc("red", CROSS), 404, 100, 42),
    )


def _shop_stand():
    """The goods are put on the stand, centred on (340, 108)."""
    stand = (
        '<path d="M14 44V58A36 9 0 0 0 86 58V44Z" fill="url(#leather-across)"/>'
        '<ellipse cx="50" cy="44" rx="36" ry="9" fill="url(#gold-down)"/>'
        '<path d="M16 54A36 9 0 0 0 84 54" fill="none" stroke="$cream" stroke-width="1.2" stroke-dasharray="3 3"/>'
    )
    return _picture(
        _glow(340, 108, 108),
        _prop(stand, 340, 196, 200),
        place(mascot(pose="show", gaze=(2.5, -1)), 135, 148, 178),
        _sparkles((440, 60, 34), (246, 50, 24), (446, 146, 20)),
    )


def _saved_progress():
    cloud = f'<path d="{CLOUD}" fill="url(#steel-down)" filter="url(#puff)"/>'
    return _picture(
        place(mascot(pose="show", gaze=(2.5, -1)), 140, 146, 184),
        _prop(cloud, 365, 130, 230),
        place(use("trophy"), 362, 112, 120),
        place(disc("green", TICK), 440, 170, 56),
    )


def _team_mates():
    friend = place(mascot(pose="wave", cap="green", gaze=(2, 0)), 58, 128, 116)
    return svg(
        230,
        196,
        place(mascot(pose="wave", gaze=(2, 0)), 58, 128, 116),
        f'<g transform="translate(230) scale(-1 1)">{friend}</g>',
        _prop(use("heart"), 115, 48, 72),
    )


def _no_mail():
    return _picture(
        _glow(270, 130, 120),
        place(mascot("patient", "shrug", gaze=(2.5, -1)), 235, 138, 200),
        _bubble(400, 74, filtered("outline", use("envelope"))),
    )


def _honours():
    return _picture(
        _glow(350, 110, 108),
        place(batsman(), 170, 134, 156),
        place(use("trophy"), 360, 112, 160),
        _sparkles((452, 60, 32), (284, 48, 22)),
    )


def pictures():
    yield "Game-lose-art", _out_for_a_duck()
    yield "ui_art_leaving", _picture(
        place(stumps(), 100, 158, 150),
        place(mascot("sad", "droop", gaze=(0, 1)), 255, 138, 200),
        _bubble(410, 78, disc("orange", QUESTION)),
    )
    yield "ui_art_offline", _rain_stops_play()
    yield "ui_art_error", _warning()
    yield "ui_art_connect", _two_friends("happy", "wave", _network_badge() + _prop(use("heart"), 316, 152, 58, 10))
    yield "ui_art_connecting", _two_friends("patient", "droop", _network_badge(disc("orange", _waiting_dots())))
    yield "ui_art_connected", _two_friends("happy", "cheer", _network_badge(disc("green", TICK)))
    yield "ui_art_not_connected", _two_friends("sad", "shrug", _network_badge(disc("red", CROSS)))
    yield "ui_art_new_life", _new_life()
    yield "ui_art_full_lives", _full_lives()
    yield "ui_art_rating", _five_stars()
    yield "ui_art_payment", _treasure()
    yield "ui_art_no_coins", _empty_purse()
    yield "ui_art_shop", _shop_stand()
    yield "ui_art_saved_progress", _saved_progress()
    yield "ui_art_honours", _honours()
    yield "ui_art_no_mail", _no_mail()
    yield "ui_art_confetti", _picture(_confetti())
    yield "ui_team_mates", _team_mates()
    yield "ui_batsman", svg(220, 220, place(batsman(), 96, 130, 164), trim=True)
