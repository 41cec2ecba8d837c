"""Particles, which their emitters tint and so are white, and the flashes of a detonation."""

from parts.drawing import filtered, icon, place, sparkle, starburst, svg, use

PARTICLE = 48

GLOW = '<circle cx="50" cy="50" r="50" fill="url(#glow)"/>'
FAINT_GLOW = f'<g opacity=".55">{GLOW}</g>'
STAR = '<use href="#star-shape" transform="translate(50 52) scale(.72)" fill="#fff"/>'
BUBBLE = ('<radialGradient id="film"><stop offset=".55" stop-color="#fff" stop-opacity=".06"/>'
          '<stop offset="1" stop-color="#fff" stop-opacity=".75"/></radialGradient>'
          '<circle cx="50" cy="50" r="46" fill="url(#film)" stroke="#fff" stroke-width="2"/>'
          '<path d="M19 42Q23 22 42 17" class="line" stroke="#fff" stroke-width="6"/>')

PARTICLES = {
    "texFlare": GLOW + sparkle(50, 50, 96),
    "texStar": FAINT_GLOW + STAR,
    "texStarA": GLOW + f'<path d="{starburst(5, 48, 23)}" transform="translate(50 50)" fill="#fff"/>',
    "texStarB": FAINT_GLOW + place(STAR, 50, 50, 128),
    # Dozens of these crowd one cell: with a glow, or without their gold rims, they would melt into a blot.
    "texStarC": sparkle(50, 50, 68, "#ffd23f") + sparkle(50, 50, 44),
    "texStarD": FAINT_GLOW + place(STAR, 50, 50, 70, 18),
    "texBubble": BUBBLE,
    # Two hundred of these add up over one block: any more ink, and they hide it in a white blot.
    "texPlasmaRed": f'<g opacity=".5">{sparkle(22, 30, 30, "$pink_light")}{sparkle(80, 72, 20)}</g>',
    "texRoundB": f'<g opacity=".3">{GLOW}</g>' + sparkle(50, 50, 70),
    "texQuad": FAINT_GLOW + sparkle(50, 50, 70),
    "heal": FAINT_GLOW + '<path d="M50 24V76M24 50H76" class="line" stroke="#fff" stroke-width="16"/>',
    "bubble": BUBBLE,
}


def pictures():
    for name, drawing in PARTICLES.items():
        yield name, _square(drawing, PARTICLE)
    yield "texBlock", _square(_hint_frame(), 80)
    yield "texCircle", _square(_pop(), 96)
    yield "buble", _square(BUBBLE, 96)
    yield "effectsCircleC", _square(_shock_wave(), 150)
    yield "effectSpikesB", _square(_spikes(), 140)
    yield "effectLineB", _streak()
    yield "tutorialArrow", icon(use("arrow-left"), 96)


def _square(drawing, size):
    return svg(size, size, place(drawing, size / 2, size / 2, size))


def _rays(count, inner, outer, width, colour, turn=0):
    """Strokes that fly outwards from the middle."""
    return "".join(
        f'<path d="M50 {50 - inner}V{50 - outer}" transform="rotate({turn + 360 * ray / count:g} 50 50)" '
        f'class="line" stroke="{colour}" stroke-width="{width}"/>'
        for ray in range(count)
    )


def _hint_frame():
    def frame(colour, width):
        return f'<rect x="10" y="10" width="80" height="80" rx="22" fill="none" stroke="{colour}" stroke-width="{width}"/>'

    return filtered("blur-3", frame("$gold", 11)) + frame("$gold_light", 5) + sparkle(15, 15, 30) + sparkle(85, 85, 30)


def _pop():
    """What is left for a moment where a block has vanished. It is blue, because gold fades to grey over the tiles."""
    return ('<radialGradient id="pop"><stop offset=".15" stop-color="#fff"/>'
            '<stop offset=".62" stop-color="$sky" stop-opacity=".9"/>'
            '<stop offset="1" stop-color="$sky_dark" stop-opacity="0"/></radialGradient>'
            '<circle cx="50" cy="50" r="44" fill="url(#pop)"/>'
            '<circle cx="50" cy="50" r="46" fill="none" stroke="$sky_light" stroke-width="3.5"/>' + sparkle(50, 50, 98))


def _shock_wave():
    return ('<radialGradient id="shock"><stop stop-color="#fff"/><stop offset=".3" stop-color="$gold_light"/>'
            '<stop offset=".6" stop-color="$orange" stop-opacity=".45"/><stop offset=".82" stop-color="$orange"/>'
            '<stop offset=".89" stop-color="$gold_light"/><stop offset=".93" stop-color="#fff"/>'
            '<stop offset="1" stop-color="$orange" stop-opacity="0"/></radialGradient>'
            '<circle cx="50" cy="50" r="50" fill="url(#shock)"/>'
            + _rays(14, 20, 42, 1.2, "#fff") + _rays(14, 30, 39, .8, "#fff", 13))


def _spikes():
    bursts = ((49, 25, "$orange"), (41, 20, "$gold"), (30, 15, "#fff"))
    stars = "".join(f'<path d="{starburst(12, outer, inner)}" fill="{colour}"/>' for outer, inner, colour in bursts)
    return f'<g transform="translate(50 50)">{stars}</g>'


def _streak():
    """A comet that flies to the right."""
    return svg(
        160, 40,
        '<linearGradient id="tail"><stop stop-color="$orange" stop-opacity="0"/>'
        '<stop offset=".55" stop-color="$gold"/><stop offset="1" stop-color="#fff"/></linearGradient>',
        filtered("blur-3", '<path d="M4 20L132 7Q152 7 152 20Q152 33 132 33Z" fill="url(#tail)"/>'),
        '<path d="M30 20L134 13Q146 13 146 20Q146 27 134 27Z" fill="#fff"/>',
        '<path d="M50 9H110M64 31H118" class="line" stroke="$gold_light" stroke-width="1.4"/>',
        sparkle(138, 20, 40),
    )
