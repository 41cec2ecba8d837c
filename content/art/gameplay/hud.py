"""The scoreboard with its star meter, the power-up bar and the tooltips' panel."""

from parts import scoreboard
from parts.drawing import filtered, place, sparkle, starburst, svg, use
from parts.scoreboard import METER, METER_INNER, METER_OUTER

# The meter's track and fill reach a little under the edge of its window.
DIAL = 2 * (METER_OUTER + 2)


def pictures():
    yield "hud_scoreboard", _scoreboard()
    yield "hud_meter_track", _dial(f'<path d="{_half_ring(METER_INNER - 2, DIAL / 2)}" fill="$night_dark"/>')
    yield "hud_meter_fill", _dial(_meter_fill())
    yield "hud_bar", _bar()
    yield "hud_slot", _slot()
    yield "hud_stock", _stock_badge()
    yield "hud_tooltip", _tooltip()


def _scoreboard():
    """Also the meter's cover: the fill turns behind it and shows only through the window."""
    window = f'<path d="{_half_ring(METER_INNER, METER_OUTER)}" transform="translate({METER[0]} {METER[1]})"'
    return svg(
        *scoreboard.SIZE,
        f'<mask id="window"><rect width="768" height="284" fill="#fff"/>{window}/></mask>',
        '<g mask="url(#window)">', filtered("shadow-wide", _body()), "</g>",
        f'{window} fill="url(#gloss)" opacity=".22"/>',
        f'{window} fill="none" class="ink-bold" style="stroke-width: 8"/>',
        f'{window} fill="none" stroke="$gold" stroke-width="3.5" stroke-linejoin="round"/>',
        _panel(74, 186), _panel(510, 186),
        *(f'<circle cx="{x}" cy="{y}" r="30" fill="$night_deep" opacity=".45"/>' for x, y in scoreboard.OBJECTIVES),
        *_digit_cards(scoreboard.SCORE, scoreboard.SCORE_DIGIT, 4, "night"),
        *_digit_cards(scoreboard.MOVES, scoreboard.MOVES_DIGIT, 2, "leather"),
        _crest(),
        trim=True,
    )


def _body():
    """Cream in stitched leather."""

    def edge(inset):
        left, right, top, bottom, corner = 52 + inset, 716 - inset, 42 + inset, 270 - inset, 34 - inset
        bend = f"a{corner} {corner} 0 0 1"
        return (f"M{left} {top + corner}{bend} {corner} {-corner}H270C320 {top} 322 {top - 24} 384 {top - 24}"
                f"S448 {top} 498 {top}H{right - corner}{bend} {corner} {corner}V{bottom - corner}"
                f"{bend} {-corner} {corner}H{left + corner}{bend} {-corner} {-corner}Z")

    return (filtered("outline", filtered("puff", f'<path d="{edge(0)}" fill="url(#leather-down)"/>'))
            + f'<path d="{edge(7)}" class="stitch"/>'
            + f'<path d="{edge(14)}" fill="url(#cream-down)" stroke="$leather_deep" stroke-width="2"/>')


def _panel(left, width):
    box = f'x="{left}" width="{width}" height="186" rx="15"'
    return (f'<rect {box} y="65" fill="#fff"/><rect {box} y="63" fill="$night" class="ink-thin"/>'
            f'<rect x="{left + 4}" y="66" width="{width - 8}" height="60" rx="12" fill="url(#gloss)" opacity=".16"/>')


def _digit_cards(centre, size, count, colour):
    width, height = size[0] - 4, size[1]
    for x, y in scoreboard.digit_centres(centre, size, count):
        left, top = x - width / 2, y - height / 2
        yield (f'<rect x="{left}" y="{top}" width="{width}" height="{height}" rx="7" fill="${colour}_dark" class="ink-thin"/>'
               f'<path d="M{left + 1} {y}V{top + 7}q0-6 6-6h{width - 14}q6 0 6 6V{y}Z" fill="${colour}_light" opacity=".4"/>'
               f'<path d="M{left} {y}h{width}" stroke="$ink" stroke-width="1.4" opacity=".6"/>')


def _crest():
    x, y = METER
    ribbon = ('<path d="M276 214H304V246H276L286 230ZM492 214H464V246H492L482 230Z" fill="$blue_dark" class="ink"/>'
              '<rect x="296" y="207" width="176" height="34" rx="7" fill="url(#blue-down)" class="ink"/>'
              '<text x="384" y="232" font-size="22" class="lettering" fill="#fff" stroke="$blue_deep" '
              'stroke-width="4">ZUN CRICKET</text>')
    return filtered("shadow", place(use("trophy"), x, y - 6, 76), ribbon)


def _half_ring(inner, outer):
    return f"M{-outer} 0A{outer} {outer} 0 0 1 {outer} 0H{inner}A{inner} {inner} 0 0 0 {-inner} 0Z"


def _dial(drawing):
    return svg(DIAL, DIAL, f'<g transform="translate({DIAL / 2} {DIAL / 2})">{drawing}</g>')


def _meter_fill():
    """Its right end leads as it turns into view."""
    ridge = METER_OUTER - 10
    return ('<linearGradient id="charge"><stop stop-color="$green_dark"/><stop offset=".6" stop-color="$green"/>'
            '<stop offset="1" stop-color="$green_light"/></linearGradient>'
            f'<path d="{_half_ring(METER_INNER - 2, DIAL / 2)}" fill="url(#charge)"/>'
            f'<path d="{_half_ring(ridge - 5, ridge)}" fill="#fff" opacity=".45"/>'
            f'<rect x="{METER_INNER - 2}" y="-4" width="{METER_OUTER - METER_INNER + 3}" height="4" fill="#fff"/>')


def _bar():
    """Stretched to the number of power-ups. It has no bottom edge: it rises out of the screen's."""
    return svg(80, 90, filtered("puff", '<rect x="2" y="2" width="76" height="130" rx="22" fill="$leather"/>'),
               '<rect x="2" y="2" width="76" height="130" rx="22" fill="none" class="ink"/>',
               '<rect x="8" y="8" width="64" height="130" rx="16" fill="$leather_dark"/>')


def _slot():
    return svg(92, 72, '<rect x="2" y="2" width="88" height="68" rx="15" fill="$cream_deep" class="ink-thin"/>',
               '<rect x="3" y="3" width="86" height="62" rx="14" fill="url(#cream-round)"/>')


def _stock_badge():
    return svg(44, 44, '<circle cx="22" cy="22" r="20" fill="url(#green-round)" class="ink"/>',
               '<ellipse cx="20" cy="12" rx="12" ry="6" fill="url(#gloss)"/>')


def _tooltip():
    """The scoreboard's own shape, so that the scoreboard seems to turn over."""
    x, y = scoreboard.TOOLTIP_ICON
    rays = f'<path d="{starburst(14, 56, 38)}" transform="translate({x} {y + 8}) scale(2 .9)" fill="$gold" opacity=".4"/>'
    return svg(*scoreboard.SIZE, _body(), rays, f'<circle cx="{x}" cy="{y}" r="60" fill="url(#glow)"/>',
               sparkle(246, 92, 26, "$gold"), sparkle(522, 130, 22, "$gold"), sparkle(534, 86, 14, "$gold"), trim=True)
