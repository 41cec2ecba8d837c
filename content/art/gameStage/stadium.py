"""The ground behind a level, in three pieces, so that only the grass has to stretch to the screen's height."""

import random

from parts.drawing import filtered, sparkle, svg

WIDTH = 768
STANDS_HEIGHT = 470

# Where the lines of the field meet.
VANISHING = (384, -260)

SHIRTS = ("blue", "blue", "blue", "sky", "orange", "orange", "cream", "green", "yellow", "pink", "red")
SKINS = ("$skin", "$skin_dark", "$skin_dark", "$skin_light")


def pictures():
    yield "stage_field", _field()
    yield "stage_stands", _stands()
    yield "stage_boundary", _near_boundary()


def _field():
    """Mown stripes in perspective, which stretching only shows from a higher seat."""
    x, y = VANISHING
    stripes = "".join(f"M{x} {y}L{left} 1024h130Z" for left in range(-1631, 2400, 260))
    return svg(
        WIDTH, 1024,
        '<linearGradient id="turf" x2="0" y2="1"><stop offset=".25" stop-color="$grass_light"/>'
        '<stop offset=".6" stop-color="$grass"/><stop offset="1" stop-color="$grass_dark"/></linearGradient>'
        '<radialGradient id="dusk" r=".72"><stop offset=".55" stop-color="$grass_deep" stop-opacity="0"/>'
        '<stop offset="1" stop-color="$grass_deep" stop-opacity=".4"/></radialGradient>'
        f'<rect width="{WIDTH}" height="1024" fill="url(#turf)"/><path d="{stripes}" fill="$grass_deep" opacity=".13"/>',
        filtered("blur-3", '<path d="M304 520H464L512 900H256Z" fill="$pitch_dark" opacity=".55"/>'),
        '<path d="M312 526H456L500 892H268Z" fill="url(#pitch-down)"/>'
        '<path d="M308 556H460M338 526L335 556M430 526L433 556M336 540H432'
        'M266 832H502M311 832L306 892M457 832L462 892M308 866H460" class="line" stroke="#fff" stroke-width="3"/>',
        _wicket(540, .45), _wicket(866, 1),
        f'<rect width="{WIDTH}" height="1024" fill="url(#dusk)"/>',
    )


def _wicket(y, scale):
    stumps = "".join(f'<rect x="{x - 5}" y="-58" width="10" height="59" rx="3"/>' for x in (-19, 0, 19))
    bails = "".join(f'<rect x="{x}" y="-62" width="19" height="5" rx="2"/>' for x in (-20, 1))
    return (f'<g transform="translate({WIDTH / 2} {y}) scale({scale})" stroke="$wood_deep" stroke-width="1.5">'
            '<ellipse cx="8" cy="1" rx="44" ry="7" fill="url(#shade)" stroke="none"/>'
            f'<g fill="url(#cream-across)">{stumps}</g><g fill="$red">{bails}</g></g>')


def _stands():
    dice = random.Random(7)
    return svg(
        WIDTH, STANDS_HEIGHT,
        '<linearGradient id="day" x2="0" y2="1"><stop stop-color="$sky_dark"/><stop offset="1" stop-color="$sky_light"/>'
        f'</linearGradient><rect width="{WIDTH}" height="240" fill="url(#day)"/>',
        _cloud(150, 34, 1), _cloud(610, 26, .8), _cloud(20, 130, .7), _cloud(760, 120, .8),
        _floodlight(28, -8), _floodlight(740, 8),
        _band(205, 410, "$night"),
        *(_crowd_row(dice, y, 5) for y in range(226, 292, 13)),
        _band(190, 216, "$steel_light"), _band(210, 218, "$steel_dark"),
        _band(294, 310, "$cream"), _band(310, 315, "$night_dark"),
        *(_crowd_row(dice, y, 6.5) for y in range(326, 400, 17)),
        _band(218, 410, "$sky", opacity=.36),
        _bunting(),
        *(_hoarding(left) for left in range(0, WIDTH, 96)),
        _band(432, 442, "$grass_deep", opacity=.25),
        f'<path d="{_curve(456)}" fill="none" stroke="#fff" stroke-width="4" opacity=".9"/>',
    )


def _bowl(x, y):
    """The stands curve towards the viewer: low rows sink at the screen's sides, high rows rise."""
    return y + (y - 340) * .16 * ((x - WIDTH / 2) / (WIDTH / 2)) ** 2 * (1.2 if y < 340 else .6)


def _curve(y, xs=range(0, WIDTH + 1, 24)):
    return "M" + "L".join(f"{x} {_bowl(x, y):.1f}" for x in xs)


def _band(top, bottom, fill, opacity=1, xs=range(0, WIDTH + 1, 24)):
    return f'<path d="{_curve(top, xs)}L{_curve(bottom, xs[::-1])[1:]}Z" fill="{fill}" opacity="{opacity}"/>'


def _crowd_row(dice, y, head):
    fans = []
    x = dice.uniform(-head, head)
    while x < WIDTH + head:
        skin, shirt = dice.choice(SKINS), dice.choice(SHIRTS)
        arms = (f'<path d="M-1 1.6L-1.7-1M1 1.6L1.7-1" class="line" stroke="{skin}" stroke-width=".55"/>'
                if dice.random() < .25 else "")
        cap = f"${shirt}_dark" if dice.random() < .4 else "$ink"
        fans.append(f'<g transform="translate({x:.1f} {_bowl(x, y) + dice.uniform(-2, 2):.1f}) scale({head})">{arms}'
                    f'<rect x="-1.25" y=".7" width="2.5" height="3" rx="1" fill="${shirt}"/>'
                    f'<circle r=".9" fill="{skin}"/><path d="M-.92-.15a.92 .92 0 0 1 1.84 0Z" fill="{cap}"/></g>')
        x += head * dice.uniform(2.5, 3.1)
    return "".join(fans)


def _bunting():
    colours = ("$red", "$yellow", "$blue", "$green", "$orange")
    return "".join(f'<path d="M{x} {_bowl(x, 300):.1f}l9 15 9-15Z" fill="{colours[index % len(colours)]}"/>'
                   for index, x in enumerate(range(-6, WIDTH, 22)))


def _hoarding(left):
    colour = ("blue", "gold", "leather", "cream")[left // 96 % 4]
    middle, xs = left + 48, range(left, left + 97, 24)
    stars = "".join(f'<use href="#star-shape" transform="translate({x} {_bowl(x, 419):.1f}) scale({size})"/>'
                    for x, size in ((middle - 24, .11), (middle, .18), (middle + 24, .11)))
    return (_band(404, 433, f"url(#{colour}-down)", xs=xs) + _band(402, 405, "$steel_light", xs=xs)
            + f'<g fill="{"$blue" if colour == "cream" else "#fff"}" opacity=".85">{stars}</g>')


def _cloud(x, y, scale):
    return (f'<path transform="translate({x} {y}) scale({scale})" fill="#fff" opacity=".85" '
            'd="M-60 14a14 14 0 0 1 6-27a24 24 0 0 1 44-10a19 19 0 0 1 34 8a15 15 0 0 1 28 29Z"/>')


def _floodlight(x, turn):
    lamps = "".join(f'<circle cx="{column * 13}" cy="{row * 13}" r="5" fill="$yellow_light"/>'
                    for column in (-1, 0, 1) for row in (-1, 0, 1))
    return (f'<path d="M{x - 3} 60h6l3 140h-12Z" fill="url(#steel-across)" stroke="$steel_dark"/>'
            f'<circle cx="{x}" cy="46" r="58" fill="url(#glow)"/><g transform="translate({x} 46) rotate({-turn})">'
            '<rect x="-22" y="-22" width="44" height="44" rx="7" fill="$steel_deep" stroke="$steel" stroke-width="3"/>'
            f'{lamps}</g>{sparkle(x - 12, 32, 30)}')


def _near_boundary():
    """The rope at the viewer's feet, at the bottom of the screen."""
    rope = "M-10 30Q384 92 778 30"
    return svg(
        WIDTH, 90,
        f'<path d="{rope}V90H-10Z" fill="$grass_deep" opacity=".5"/>'
        f'<path d="{rope}" fill="none" stroke="$grass_deep" stroke-width="14" transform="translate(0 4)"/>'
        f'<path d="{rope}" fill="none" stroke="$cream_light" stroke-width="12"/>'
        f'<path d="{rope}" fill="none" stroke="$leather_light" stroke-width="12" stroke-dasharray="26 38"/>'
        f'<path d="{rope}" fill="none" stroke="$ink" stroke-width="4" opacity=".18" transform="translate(0 4)"/>',
    )
