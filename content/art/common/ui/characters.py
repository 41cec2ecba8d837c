"""The popups' cast: a cricket ball in pads and a cap, and the duck of a lost innings. Both fill a box of 100 x 100."""

from parts.drawing import place

EDGE = 'stroke="$ink" stroke-width="1.7" stroke-linejoin="round" stroke-linecap="round"'
STROKE = f'fill="none" {EDGE}'

# Where each pose puts the left and the right elbow and hand.
POSES = {
    "cheer": (((10, 52), (8, 33)), ((90, 52), (92, 33))),
    "wave": (((8, 60), (14, 72)), ((92, 56), (93, 37))),
    "show": (((8, 60), (14, 72)), ((88, 64), (97, 55))),
    "shrug": (((12, 66), (4, 55)), ((88, 66), (96, 55))),
    "droop": (((13, 62), (14, 76)), ((87, 62), (86, 76))),
}

_GRIN = (
    f'<path d="M39 61Q52 65 65 60Q63 75 52 75Q42 75 39 61Z" fill="$red_deep" {EDGE}/>'
    '<path d="M41.5 62.8Q52 66 62.8 61.9L62 65.5Q52 69 42.6 66Z" fill="#fff"/>'
    '<path d="M46 72.6Q52 68 58.5 72Q52 76 46 72.6Z" fill="$pink"/>'
)
_WORRIED_BROWS = f'<path d="M35 41L45 37.5M68 41L58 37.5" {STROKE}/>'
MOODS = {
    "happy": _GRIN,
    "sad": f'<path d="M44 70Q52 62 60 70" {STROKE}/>' + _WORRIED_BROWS,
    "startled": f'<ellipse cx="52" cy="68" rx="4.5" ry="5.5" fill="$red_deep" {EDGE}/>' + _WORRIED_BROWS,
    "patient": f'<path d="M44 65Q53 71 61 64" {STROKE}/>',
}

BAT = (
    f'<rect x="46" y="62" width="8" height="36" rx="3" fill="$blue_dark" {EDGE}/>'
    f'<path d="M46 66Q39 64 39 58V8Q39 2 50 2Q61 2 61 8V58Q61 64 54 66Z" fill="url(#wood-across)" {EDGE}/>'
    '<path d="M40 46L50 39 60 46V53L50 46 40 53Z" fill="$red"/>'
    '<path d="M44 10V32" class="line" stroke="#fff" stroke-width="2.4" opacity=".6"/>'
)


def mascot(mood="happy", pose="wave", cap="blue", held="", gaze=(1, 0)):
    """`held` is drawn behind the gloves; `gaze` moves the pupils."""
    left, right = POSES[pose]
    return "".join(
        (
            '<ellipse cx="51" cy="97" rx="32" ry="5" fill="url(#shade)"/>',
            _leg(41, -1),
            _leg(60, 1),
            _arm((22, 55), *left),
            _arm((78, 55), *right),
            f'<circle cx="50" cy="50" r="32" fill="url(#red-round)" {EDGE}/>',
            '<path d="M27 33Q21 56 34 75M31.5 35Q26 56 39 78" fill="none" stroke="$cream" stroke-width="2.2" '
            'stroke-dasharray="1.5 2"/>',
            '<g fill="$pink_light" opacity=".45"><ellipse cx="35" cy="60" rx="4.5" ry="3"/>'
            '<ellipse cx="71" cy="59" rx="4.5" ry="3"/></g>',
            _eye(43, 49, gaze),
            _eye(60, 49, gaze),
            MOODS[mood],
            _cap(cap),
            held,
            _glove(*left[1]),
            _glove(*right[1]),
        )
    )


def batsman(mood="happy", cap="blue"):
    """The mascot raising his bat to the crowd."""
    return mascot(mood, "wave", cap, held=place(BAT, 97, 17, 66, 12))


def duck():
    return "".join(
        (
            '<ellipse cx="50" cy="97" rx="38" ry="5" fill="url(#shade)"/>',
            place(BAT, 22, 78, 62, -122),
            *(
                f'<rect x="{x - 4}" y="78" width="9" height="14" rx="3" fill="#fff" {EDGE}/>'
                f'<path d="M{x - 5} 96Q{x - 4} 89 {x + 3} 90Q{x + 12} 91 {x + 14} 96Z" fill="$orange" {EDGE}/>'
                for x in (38, 55)
            ),
            f'<path d="M44 48Q30 56 13 48Q12 84 48 84Q74 84 73 62Q72 52 64 48Z" fill="url(#yellow-round)" {EDGE}/>',
            f'<path d="M52 58Q56 74 38 73Q32 70 31 63Q40 64 45 57" fill="$yellow_dark" {EDGE}/>',
            f'<circle cx="58" cy="34" r="21" fill="url(#yellow-round)" {EDGE}/>',
            f'<path d="M62 48Q74 56 86 52Q82 47 68 44Z" fill="$orange_dark" {EDGE}/>',
            f'<path d="M60 46Q66 37 76 41Q84 45 93 44Q95 51 84 51Q72 46 60 49Z" fill="url(#orange-down)" {EDGE}/>',
            place(_eye(50, 50, (1, 2.5)), 54, 34, 78),
            place(_eye(50, 50, (1, 2.5)), 69, 32, 70),
            f'<path d="M47.5 33Q48 26 54 26L60 28ZM75 32Q75 25 69 25L64 27Z" fill="$yellow_dark" {EDGE}/>',
            '<path d="M49 40Q43 49 48 51Q54 50 49 40Z" fill="$sky" stroke="$blue_dark" stroke-width="1"/>',
            place(_cap("green"), 60, 31, 70, -14),
        )
    )


def stumps(broken=False):
    def stump(x, lean):
        return (
            f'<g transform="rotate({lean} {x} 94)"><rect x="{x - 4.5}" y="22" width="9" height="73" rx="3.5" '
            f'fill="url(#wood-across)" {EDGE}/>'
            f'<path d="M{x - 3.6} 38h7.2M{x - 3.6} 46h7.2" stroke="$red" stroke-width="4"/></g>'
        )

    def bail(x, y, turn):
        return (
            f'<rect x="-8.5" y="-2.6" width="17" height="5.2" rx="2.6" '
            f'transform="translate({x} {y}) rotate({turn})" fill="$wood_light" {EDGE}/>'
        )

    leans, bails = ((-19, 4, 27), ((30, 10, -35), (74, 8, 50))) if broken else ((0, 0, 0), ((41, 20, 0), (59, 20, 0)))
    return (
        '<ellipse cx="50" cy="95" rx="36" ry="5" fill="url(#shade)"/>'
        + "".join(stump(x, lean) for x, lean in zip((33, 50, 67), leans))
        + "".join(bail(*spot) for spot in bails)
    )


def _leg(x, outwards):
    return (
        f'<ellipse cx="{x + 3 * outwards}" cy="94" rx="9" ry="4.2" fill="$blue_dark" {EDGE}/>'
        f'<rect x="{x - 6}" y="74" width="12" height="18" rx="4" fill="url(#steel-across)" {EDGE}/>'
        f'<path d="M{x - 2} 82V90M{x + 2} 82V90" stroke="$steel_dark" stroke-width="1"/>'
    )


def _arm(shoulder, elbow, hand):
    path = "M{} {}Q{} {} {} {}".format(*shoulder, *elbow, *hand)
    return (
        f'<path d="{path}" class="line" stroke="$ink" stroke-width="7.4"/>'
        f'<path d="{path}" class="line" stroke="$red" stroke-width="4"/>'
    )


def _glove(x, y):
    return (
        f'<circle cx="{x}" cy="{y}" r="6.6" fill="url(#steel-round)" {EDGE}/>'
        f'<path d="M{x - 2} {y - 6}v4M{x + 2} {y - 6}v4" stroke="$ink" stroke-width="1" stroke-linecap="round"/>'
    )


def _eye(x, y, gaze):
    pupil_x, pupil_y = x + gaze[0], y + 1 + gaze[1]
    return (
        f'<ellipse cx="{x}" cy="{y}" rx="7.2" ry="8.8" fill="#fff" {EDGE}/>'
        f'<ellipse cx="{pupil_x}" cy="{pupil_y}" rx="4" ry="5" fill="$ink"/>'
        f'<circle cx="{pupil_x - 1.3}" cy="{pupil_y - 2}" r="1.6" fill="#fff"/>'
    )


def _cap(colour):
    return (
        f'<circle cx="47" cy="9" r="3" fill="$gold" {EDGE}/>'
        f'<path d="M21 37Q19 10 48 9Q73 9 77 30Q48 26 21 37Z" fill="url(#{colour}-round)" {EDGE}/>'
        f'<path d="M44 30Q70 19 90 29Q92 35 84 35Q62 31 44 33Z" fill="${colour}_dark" {EDGE}/>'
        '<use href="#star-shape" transform="translate(56 19) scale(.11)" fill="$gold"/>'
        '<path d="M27 26Q29 16 40 13.5" class="line" stroke="#fff" stroke-width="2.2" opacity=".7"/>'
    )
