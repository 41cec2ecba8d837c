"""The panels, wells and ribbon that popups are made of."""

import math

from parts.drawing import filtered, place, svg, use

# A stitched panel is a tiled nine-slice. Its middle holds whole stitches, so that the seam runs on unbroken in a
# panel whose sides are multiples of STITCH.
STITCH = 20
BORDER = 60
SIDE = 2 * BORDER + 5 * STITCH


def _inset(inset, paint):
    return (f'<rect x="{inset}" y="{inset}" width="{SIDE - 2 * inset}" height="{SIDE - 2 * inset}" '
            f'rx="{BORDER - inset}" {paint}/>')


def _stitches(path, period=STITCH, colour="$cream", width=3):
    return (f'<path d="{path}" class="line" stroke="{colour}" stroke-width="{width}" '
            f'stroke-dasharray="{period / 2:.2f}" stroke-dashoffset="{period * .75:.2f}"/>')


def _seam(inset):
    radius = BORDER - inset
    side = (_stitches(f"M{BORDER} {inset}H{SIDE - BORDER}")
            + _stitches(f"M{inset} {BORDER}A{radius} {radius} 0 0 1 {BORDER} {inset}", math.pi / 2 * radius / 4))
    return "".join(f'<g transform="rotate({turn} {SIDE / 2} {SIDE / 2})">{side}</g>' for turn in (0, 90, 180, 270))


def _panel(trim, face, face_shade, thickness):
    def nudged(shape, x, y):
        return f'<g transform="translate({x} {y})">{shape}</g>'

    return svg(SIDE, SIDE,
               _inset(2, f'fill="${trim}_dark" stroke="$ink" stroke-width="4"'),
               nudged(_inset(6, f'fill="${trim}_light"'), -1, -2),
               nudged(_inset(7.5, f'fill="${trim}"'), 0, -.5),
               _seam(thickness / 2 + 1.5),
               _inset(thickness, f'fill="{face_shade}" stroke="${trim}_deep" stroke-width="3"'),
               nudged(_inset(thickness + 4, f'fill="{face}"'), 1, 2.5))


def _well(fill, shade, rim):
    return svg(72, 72, f'<rect x="1" y="1" width="70" height="70" rx="24" fill="{shade}" stroke="{rim}" stroke-width="2"/>'
                       f'<rect x="2" y="7" width="68" height="63" rx="22" fill="{fill}"/>')


def _card():
    return svg(56, 56, '<rect x="1.5" y="1.5" width="53" height="53" rx="17" fill="$cream_dark" class="ink"/>'
                       '<rect x="3" y="3" width="50" height="45" rx="15" fill="$cream_light"/>')


def _ribbon():
    tail = ('<path d="M84 36H6L30 72 6 110H104V84Z" fill="$gold_dark" stroke="$ink" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M60 90L104 110V84Z" fill="$gold_deep" class="ink"/>')
    return svg(620, 124, filtered(
        "shadow", tail, f'<g transform="translate(620) scale(-1 1)">{tail}</g>',
        '<path d="M70 12Q310-4 550 12Q560 13 560 23V84Q560 94 550 93Q310 82 70 93Q60 94 60 84V23Q60 13 70 12Z" '
        'fill="url(#gold-down)" stroke="$ink" stroke-width="4"/>',
        _stitches("M72 21Q310 5 548 21M72 83Q310 72 548 83", 14, "$gold_dark", width=2),
    ))


def _crest():
    bat = place(use("bat"), 72, 62, 116, 78)
    return svg(240, 120, bat, f'<g transform="translate(240) scale(-1 1)">{bat}</g>', place(use("ball"), 120, 56, 84))


def _counter():
    return svg(80, 64, '<rect x="2" y="2" width="76" height="60" rx="30" fill="$cream_dark" stroke="$ink" stroke-width="4"/>'
                       '<rect x="4" y="10" width="72" height="50" rx="25" fill="$cream_light"/>')


def _top_bar():
    return svg(768, 84, filtered(
        "shadow-wide", '<rect x="-20" y="-20" width="808" height="86" fill="$leather_dark" stroke="$ink" stroke-width="4"/>',
        '<rect width="768" height="57" fill="url(#leather-down)"/>', _stitches("M-6 14H780")))


def _booster_socket(rim, face):
    return svg(132, 132, filtered("shadow", f'<circle cx="66" cy="64" r="60" fill="url(#{rim}-down)" class="ink"/>'),
               f'<circle cx="66" cy="64" r="51" fill="url(#{face}-round)" class="ink-thin"/>')


def pictures():
    yield "ui_panel", _panel("leather", "$cream", "$cream_dark", 28)
    yield "ui_panel_blue", _panel("night", "$sky_dark", "$sky_deep", 20)
    yield "ui_well", _well("$cream_dark", "#d3b27c", "$cream_deep")
    yield "ui_well_night", _well("$night", "$night_deep", "$ink")
    yield "ui_well_sky", _well("$sky", "$sky_dark", "$sky_deep")
    yield "ui_well_blue", _well("$sky_deep", "$blue_deep", "$blue_deep")
    yield "ui_card", _card()
    yield "ui_ribbon", _ribbon()
    yield "ui_crest", _crest()
    yield "ui_counter", _counter()
    yield "ui_top_bar", _top_bar()
    yield "ui_booster_open", _booster_socket("gold", "sky")
    yield "ui_booster_locked", _booster_socket("steel", "night")
