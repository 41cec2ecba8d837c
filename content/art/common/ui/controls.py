"""Buttons, tick boxes and the scroll bar."""

import math

from parts.drawing import filtered, icon, place, svg, use

SYMBOL = 'class="line" stroke="#fff"'
CROSS = f'<path d="M28 28L72 72M72 28L28 72" {SYMBOL} stroke-width="20"/>'
PLUS = f'<path d="M50 20V80M20 50H80" {SYMBOL} stroke-width="22"/>'
TICK = f'<path d="M22 53L42 73 79 29" {SYMBOL} stroke-width="19"/>'
NOTE = (
    f'<path d="M38 72V24L80 14V62" {SYMBOL} stroke-width="9"/><path d="M38 24L80 14V32L38 42Z" fill="#fff"/>'
    '<g fill="#fff"><ellipse cx="27" cy="74" rx="15.5" ry="13"/><ellipse cx="69" cy="64" rx="15.5" ry="13"/></g>'
)
SPEAKER = '<path d="M12 38H28L50 18V82L28 62H12Z" fill="#fff" stroke="#fff" stroke-width="7" stroke-linejoin="round"/>'
SOUND_WAVES = f'<path d="M66 37Q75 50 66 63M78 23Q98 50 78 77" {SYMBOL} stroke-width="9"/>'
STRIKE = '<path d="M14 86L86 14" class="line" stroke="$red" stroke-width="13"/>'
QUESTION = f'<path d="M30 33Q31 13 51 13Q72 14 71 32Q70 43 59 48Q50 52 50 61M50 86V86.1" {SYMBOL} stroke-width="17"/>'
SLIDERS = (
    f'<path d="M14 24H86M14 50H86M14 76H86" {SYMBOL} stroke-width="9"/>'
    f'<path d="M34 24h.1M68 50h.1M42 76h.1" {SYMBOL} stroke-width="25"/>'
)
DOOR = f'<path d="M50 16H18V84H50M44 50H88M72 32L90 50 72 68" {SYMBOL} stroke-width="12"/>'
PLAY = '<path d="M32 22L78 50 32 78Z" fill="#fff" stroke="#fff" stroke-width="10" stroke-linejoin="round"/>'


def button(width, height, colour, radius=32):
    """A raised button that fills the box, standing on its darker edge."""
    return (
        f'<rect x="2" y="2" width="{width - 4}" height="{height - 4}" rx="{radius}" fill="${colour}_deep" '
        'stroke="$ink" stroke-width="4"/>'
        f'<rect x="4" y="4" width="{width - 8}" height="{height - 16}" rx="{radius - 2}" fill="url(#{colour}-down)"/>'
        f'<rect x="5.5" y="5.5" width="{width - 11}" height="{height - 19}" rx="{radius - 3}" fill="none" '
        f'stroke="${colour}_light" stroke-width="2" opacity=".55"/>'
        f'<rect x="{radius * .5}" y="8" width="{width - radius}" height="{radius * .66}" rx="{radius * .33}" '
        'fill="url(#gloss)" opacity=".6"/>'
    )


def disc(colour, symbol, symbol_size=56):
    """A round button in the box of 100 x 100."""
    return (
        f'<circle cx="50" cy="50" r="46" fill="${colour}_deep" stroke="$ink" stroke-width="4.5"/>'
        f'<ellipse cx="50" cy="47" rx="43.5" ry="41.5" fill="url(#{colour}-down)"/>'
        '<ellipse cx="46" cy="24" rx="27" ry="15" transform="rotate(-12 46 24)" fill="url(#gloss)" opacity=".7"/>'
        + filtered("shadow", place(symbol, 50, 48, symbol_size))
    )


def _gear():
    teeth = "".join(
        f"M{50 + 26 * math.cos(turn):.1f} {50 + 26 * math.sin(turn):.1f}"
        f"L{50 + 45 * math.cos(turn):.1f} {50 + 45 * math.sin(turn):.1f}"
        for turn in (math.tau * (tooth + 0.5) / 8 for tooth in range(8))
    )
    return (
        f'<path d="{teeth}" stroke="#fff" stroke-width="17"/>'
        '<circle cx="50" cy="50" r="25" fill="none" stroke="#fff" stroke-width="19"/>'
    )


def _sign_out():
    words = (
        '<text x="222" y="69" class="lettering" font-size="38" fill="#fff" stroke="$ink" stroke-width="6">'
        "Sign out</text>"
    )
    return svg(
        380,
        120,
        f'<g transform="translate(0 12)">{button(380, 96, "red")}</g>',
        place(filtered("outline", use("controller")), 80, 55, 76),
        words,
    )


def pictures():
    for colour in ("green", "blue", "orange", "red"):
        yield f"ui_button_{colour}", svg(120, 88, button(120, 88, colour))
    yield "ui_button_small", svg(64, 58, button(64, 58, "green", radius=20))
    yield "sign_out_button", _sign_out()

    yield "ui_close", icon(disc("red", CROSS, 60), 84)
    yield "ui_close_down", icon(place(disc("leather", CROSS, 60), 50, 52, 92), 84)
    yield "ui_plus", icon(disc("green", PLUS), 52)
    yield "ui_chosen", icon(disc("green", TICK, 62), 56)
    yield "ui_video", icon(disc("orange", PLAY), 60)

    yield "ui_gear", icon(disc("orange", _gear(), 66), 104)
    yield "musicOn", icon(disc("green", NOTE), 88)
    yield "music", icon(disc("night", NOTE + STRIKE), 88)
    yield "volumeOn", icon(disc("green", SPEAKER + SOUND_WAVES), 88)
    yield "volume", icon(disc("night", place(SPEAKER, 64, 50) + STRIKE), 88)
    yield "ui_help", icon(disc("blue", QUESTION), 88)
    yield "ui_settings", icon(disc("purple", SLIDERS, 52), 88)
    yield "ui_quit", icon(disc("red", DOOR, 52), 88)

    yield "ui_tick_box", svg(
        56,
        56,
        '<rect x="2" y="2" width="52" height="52" rx="14" fill="$cream_dark" class="ink"/>'
        '<rect x="4" y="9" width="48" height="43.5" rx="12" fill="#fff"/>',
    )
    yield "ui_tick", icon(filtered("outline", use("tick")), 60)
    yield "ui_scroll_track", svg(20, 48, '<rect x="3" width="14" height="48" rx="7" fill="$blue_deep" opacity=".45"/>')
    yield "ui_scroll_thumb", svg(
        20, 48, '<rect x="1" y="1" width="18" height="46" rx="9" fill="url(#blue-across)" ' 'class="ink-thin"/>'
    )
