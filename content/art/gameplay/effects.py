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
    "texStarA": FAINT_GLOW + sparkle(50, 50, 96) + place(sparkle(50, 50, 60), 50, 50, turn=45),
    "texStarB": FAINT_GLOW + STAR,
    "texStarC": FAINT_GLOW + sparkle(50, 50, 96),
    "texStarD": FAINT_GLOW + place(STAR, 50, 50, 70, 18),
    "texBubble": BUBBLE,
    # Two hundred of these add up over one block: any more ink, and they hide it in a white blot.
    "texPlasmaRed": f'<g opacity=".5">{sparkle(22, 30, 30, "$pink_light")}{sparkle(80, 72, 20)}</g>',
    "texRoundB": GLOW + '<circle cx="50" cy="50" r="18" fill="#fff"/>',
    "texQuad": FAINT_GLOW + sparkle(50, 50, 70),
    "heal": FAINT_GLOW + '<path d="M50 24V76M24 50H76" class="line" stroke="#fff" stroke-width="16"/>',
    "bubble": BUBBLE,
}


def pictures():
    for name, drawing in PARTICLES.items():
        yield name, _square(drawing, PARTICLE)
    yield "texBlock", _square(_glowing('<rect x="10" y="10" width="80" height="80" rx="18"/>'), 80)
    yield "texCircle", _square(_glowing('<circle cx="50" cy="50" r="40"/>'), 96)
    yield "buble", _square(BUBBLE, 96)
    yield "effectsCircleC", _square(_shock_wave(), 110)
    yield "effectSpikesB", _square(_spikes(), 110)
    yield "effectLineB", _streak()
    yield "tutorialArrow", icon(use("arrow-left"), 96)


def _square(drawing, size):
    return svg(size, size, place(drawing, size / 2, size / 2, size))


def _glowing(shape):
    return f'<g fill="none" stroke="#fff" stroke-width="5">{filtered("blur-3", shape)}{shape}</g>'


def _shock_wave():
    return ('<radialGradient id="shock"><stop stop-color="#fff" stop-opacity=".9"/>'
            '<stop offset=".55" stop-color="$gold_light" stop-opacity=".35"/>'
            '<stop offset=".84" stop-color="$gold" stop-opacity=".85"/><stop offset=".92" stop-color="#fff"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
            '<circle cx="50" cy="50" r="50" fill="url(#shock)"/>')


def _spikes():
    return (f'{GLOW}<g transform="translate(50 50)"><path d="{starburst(12, 49, 17)}" fill="$gold_light"/>'
            f'<path d="{starburst(12, 34, 12)}" fill="#fff"/></g>')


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
