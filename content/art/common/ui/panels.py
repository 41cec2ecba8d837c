"""The panels, wells and ribbon that popups are made of."""

import math

from parts.drawing import filtered, place, svg, use

from .characters import BAT, stumps

# A stitched panel is a tiled nine-slice. Its middle holds whole stitches, so that the seam runs on unbroken in a
# panel whose sides are multiples of STITCH.
STITCH = 20


def _stitches(path, period=STITCH, colour="$cream", width=3):
    return (
        f'<path d="{path}" class="line" stroke="{colour}" stroke-width="{width}" '
        f'stroke-dasharray="{period / 2:.2f}" stroke-dashoffset="{period * .75:.2f}"/>'
    )


def _seam(side, border, inset):
    radius = border - inset
    bend = math.pi / 2 * radius
    quarter = _stitches(f"M{border} {inset}H{side - border}") + _stitches(
        f"M{inset} {border}A{radius} {radius} 0 0 1 {border} {inset}", bend / round(bend / STITCH)
    )
    return "".join(f'<g transform="rotate({turn} {side / 2} {side / 2})">{quarter}</g>' for turn in (0, 90, 180, 270))


def _panel(trim, face, face_shade, thickness, border=60, middle=100):
    side = 2 * border + middle

    def layer(inset, paint, right=0, down=0):
        return (
            f'<rect x="{inset + right}" y="{inset + down}" width="{side - 2 * inset}" height="{side - 2 * inset}" '
            f'rx="{border - inset}" {paint}/>'
        )

    return svg(
        side,
        side,
        layer(2, f'fill="${trim}_dark" stroke="$ink" stroke-width="4"'),
        layer(6, f'fill="${trim}_light"', -1, -2),
        layer(7.5, f'fill="${trim}"', 0, -0.5),
        _seam(side, border, thickness / 2 + 1.5),
        layer(thickness, f'fill="{face_shade}" stroke="${trim}_deep" stroke-width="3"'),
        layer(thickness + 4, f'fill="{face}"', 1, 2.5),
    )


def _tutorial_plate():
    """The tutorial's text stands right of the middle of its box and above it, so the plate leaves those sides clear."""
    left, width, height, radius = 14, 106, 98, 18
    seam = 7.5

    def layer(inset, paint, down=0):
        return (
            f'<rect x="{left + inset}" y="{inset + down}" width="{width - 2 * inset}" '
            f'height="{height - 2 * inset - down}" rx="{radius - inset}" {paint}/>'
        )

    return svg(
        120,
        120,
        layer(1.5, 'fill="$leather" stroke="$ink" stroke-width="3"'),
        _stitches(f"M30 {seam}H110M30 {height - seam}H110M{left + seam} 10V90M{120 - seam} 10V90", 10, width=2),
        layer(13, 'fill="$night_deep" stroke="$leather_deep" stroke-width="2"'),
        layer(14.5, 'fill="$night"', 3),
    )


def _well(fill, shade, rim):
    return svg(
        72,
        72,
        f'<rect x="1" y="1" width="70" height="70" rx="24" fill="{shade}" stroke="{rim}" stroke-width="2"/>'
        f'<rect x="2" y="7" width="68" height="63" rx="22" fill="{fill}"/>',
    )


def _card():
    return svg(
        56,
        56,
        '<rect x="1.5" y="1.5" width="53" height="53" rx="17" fill="$cream_dark" class="ink"/>'
        '<rect x="3" y="3" width="50" height="45" rx="15" fill="$cream_light"/>',
    )


def _ribbon():
    edge = 'stroke="$ink" stroke-width="4" stroke-linejoin="round"'
    tail = (
        f'<path d="M130 26Q60 24 8 36L36 70 12 108Q70 98 140 106V84Z" fill="url(#orange-down)" {edge}/>'
        f'<path d="M102 91L140 106V84Z" fill="$orange_deep" {edge}/>'
    )
    face = "M110 12Q360-4 610 12Q620 13 620 23V84Q620 94 610 93Q360 82 110 93Q100 94 100 84V23Q100 13 110 12Z"
    return svg(
        720,
        124,
        filtered(
            "shadow",
            tail,
            _mirrored(tail, 720),
            f'<path d="{face}" fill="url(#gold-down)" {edge}/>',
            _stitches("M112 21Q360 5 608 21", 14, "$gold_dark", width=2),
            _stitches("M112 83Q360 72 608 83", 14, "$gold_light", width=2),
        ),
    )


def _crest():
    bat = place(BAT, 72, 78, 136, -52)
    return svg(
        260,
        130,
        filtered("outline", bat, _mirrored(bat, 260), place(stumps(), 130, 58, 140)),
        place(use("ball"), 130, 86, 66),
    )


def _mirrored(drawing, width):
    return f'<g transform="translate({width}) scale(-1 1)">{drawing}</g>'


def _counter():
    return svg(
        80,
        64,
        '<rect x="2" y="2" width="76" height="60" rx="30" fill="$cream_dark" stroke="$ink" stroke-width="4"/>'
        '<rect x="4" y="10" width="72" height="50" rx="25" fill="$cream_light"/>',
    )


def _top_bar():
    return svg(
        768,
        84,
        filtered(
            "shadow-wide",
            '<rect x="-20" y="-20" width="808" height="86" fill="$leather_dark" stroke="$ink" stroke-width="4"/>',
            '<rect width="768" height="57" fill="url(#leather-down)"/>',
            _stitches("M-6 14H780"),
        ),
    )


def _tray():
    """The leather of the power-up bar in a level, closed on every side: a shelf of helpers to take into one."""
    return svg(
        96,
        96,
        filtered("puff", '<rect x="2" y="2" width="92" height="92" rx="26" fill="$leather"/>'),
        '<rect x="2" y="2" width="92" height="92" rx="26" fill="none" class="ink"/>',
        '<rect x="9" y="9" width="78" height="78" rx="19" fill="$leather_dark"/>',
    )


def _booster_socket(rim, face):
    return svg(
        132,
        132,
        filtered("shadow", f'<circle cx="66" cy="64" r="60" fill="url(#{rim}-down)" class="ink"/>'),
        f'<circle cx="66" cy="64" r="51" fill="url(#{face}-round)" class="ink-thin"/>',
    )


def pictures():
    yield "ui_panel", _panel("leather", "$cream", "$cream_dark", 28)
    yield "ui_panel_blue", _panel("night", "$sky_dark", "$sky_deep", 20)
    yield "pop-up_inner_base", _tutorial_plate()
    yield "ui_well", _well("$cream_dark", "#d3b27c", "$cream_deep")
    yield "ui_well_night", _well("$night", "$night_deep", "$ink")
    yield "ui_well_sky", _well("$sky", "$sky_dark", "$sky_deep")
    yield "ui_well_blue", _well("$sky_deep", "$blue_deep", "$blue_deep")
    yield "ui_well_seat", _well("#1a5fb8", "#164f9f", "#164f9f")
    yield "ui_card", _card()
    yield "ui_ribbon", _ribbon()
    yield "ui_crest", _crest()
    yield "ui_counter", _counter()
    yield "ui_top_bar", _top_bar()
    yield "ui_tray", _tray()
    yield "ui_booster_open", _booster_socket("gold", "sky")
    yield "ui_booster_locked", _booster_socket("steel", "night")
