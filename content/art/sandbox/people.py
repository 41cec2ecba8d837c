"""The profile pictures of the sandbox's invented people, each named after its id."""

from typing import NamedTuple

from parts.drawing import svg

SKINS = {"fair": "$skin_light", "tan": "$skin", "brown": "$skin_dark", "dark": "#a5643a"}
BLACK_HAIR = "#3a2438"


class Person(NamedTuple):
    background: str
    shirt: str
    skin: str
    behind: str
    in_front: str


def _shape(path, fill):
    return f'<path d="{path}" fill="{fill}" class="ink-thin"/>'


def _disc(x, y, radius, fill):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}" class="ink-thin"/>'


def _long_hair(colour):
    return _shape("M19 48Q17 12 50 12Q83 12 81 48L85 86H15Z", colour)


def _parting(colour):
    return _shape("M22 50Q20 15 50 15Q80 15 78 50Q60 44 50 28Q40 44 22 50Z", colour)


def _quiff(colour):
    return _shape("M23 46Q17 20 36 17Q46 6 66 14Q84 18 77 46Q74 34 66 31Q46 38 32 31Q26 35 23 46Z", colour)


def _curls(colour):
    spots = ((24, 36), (76, 36), (30, 23), (70, 23), (43, 18), (57, 18))
    return "".join(_disc(x, y, 11, colour) for x, y in spots)


def _cap(ramp):
    return _shape("M23 38Q22 10 50 10Q78 10 77 38Z", f"url(#{ramp}-round)") + _shape(
        "M19 40Q50 22 81 40Q50 35 19 40Z", f"${ramp}_dark"
    )


SUN_HAT = _shape("M28 32L32 11Q50 5 68 11L72 32Z", "$cream_light") + _shape("M9 38Q50 17 91 38Q50 34 9 38Z", "$cream")
HEADBAND = _shape("M24 34Q50 26 76 34L77 41Q50 33 23 41Z", "$red")
GLASSES = (
    '<g fill="#fff" fill-opacity=".3" class="ink-thin"><circle cx="39" cy="50" r="8.5"/>'
    '<circle cx="61" cy="50" r="8.5"/><path d="M47.5 49H52.5"/></g>'
)
MOUSTACHE = _shape("M50 58Q40 54 33 63Q44 66 50 61Q56 66 67 63Q60 54 50 58Z", BLACK_HAIR)
BUNCHES = _disc(17, 36, 12, "$brick") + _disc(83, 36, 12, "$brick")
EARRINGS = _disc(23, 62, 4, "$gold") + _disc(77, 62, 4, "$gold")

PEOPLE = {
    100: Person("yellow", "blue", "tan", "", _cap("blue")),
    101: Person("teal", "pink", "brown", _long_hair(BLACK_HAIR), _parting(BLACK_HAIR) + EARRINGS),
    102: Person("orange", "green", "tan", "", _quiff(BLACK_HAIR) + GLASSES),
    103: Person("pink", "yellow", "tan", _disc(50, 13, 12, BLACK_HAIR), _parting(BLACK_HAIR)),
    104: Person("sky", "orange", "dark", "", _cap("red") + MOUSTACHE),
    105: Person("green", "purple", "fair", BUNCHES, _parting("$brick")),
    106: Person("purple", "cream", "fair", "", SUN_HAT),
    107: Person("gold", "teal", "dark", _long_hair(BLACK_HAIR), _curls(BLACK_HAIR) + GLASSES),
    108: Person("blue", "red", "brown", "", _curls("$wood_deep") + HEADBAND),
}


def _portrait(person):
    skin = SKINS[person.skin]
    return svg(
        100,
        100,
        f'<rect width="100" height="100" fill="${person.background}_light"/>',
        person.behind,
        _shape("M12 104Q12 78 50 78Q88 78 88 104Z", f"url(#{person.shirt}-down)"),
        _shape("M40 70V80Q50 92 60 80V70Z", skin),
        _disc(24, 53, 6, skin) + _disc(76, 53, 6, skin),
        f'<ellipse cx="50" cy="50" rx="26" ry="28" fill="{skin}" class="ink-thin"/>',
        '<g fill="$red" opacity=".22"><circle cx="33" cy="60" r="5"/><circle cx="67" cy="60" r="5"/></g>',
        '<path d="M39 48v4M61 48v4" class="line" stroke="$ink" stroke-width="5.5"/>',
        '<path d="M39 62H61Q59 72 50 72Q41 72 39 62Z" fill="$red_deep"/><path d="M41 63H59L58 66H42Z" fill="#fff"/>',
        person.in_front,
    )


def pictures():
    for person_id, person in PEOPLE.items():
        yield f"person_{person_id}", _portrait(person)
