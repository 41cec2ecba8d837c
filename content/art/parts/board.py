"""The blocks and tiles of the board, each in the box of 100 x 100. The game and its help pages share them."""

from parts.drawing import filtered, place, sparkle, use

CELL = 71
BLOCK = 66

# A tile reaches into the gutter on all its sides, so that the outermost tiles draw the board's rim.
TILE = 77

FIGURES = {"ball": "red", "bat": "orange", "trophy": "yellow", "umpire": "green", "gloves": "blue", "helmet": "purple"}

# The directions, in degrees, of the lines that a striped special clears.
LINES = {"hline": (0,), "vline": (90,), "x": (45, 135)}


def tile():
    return ('<rect width="100" height="100" rx="9" fill="#163150"/>'
            '<rect x="7.8" y="7.8" width="84.4" height="84.4" rx="10" fill="#2b567f"/>'
            '<rect x="7.8" y="10" width="84.4" height="82.2" rx="10" fill="#244a70"/>')


def special(kind, figure):
    """`kind` is "bomb" or one of LINES."""
    return _in_balloon(figure) if kind == "bomb" else _striped(figure, LINES[kind])


def _striped(figure, directions):
    colour = FIGURES[figure]
    body = place(use(figure), 50, 50, 80)
    crossed = len(directions) > 1
    offsets, reach = ((0,), 60) if crossed else ((-19, 0, 19), 49)
    stripes = "".join(f'<path d="M0 {50 + offset}H100" transform="rotate({turn} 50 50)"/>'
                      for turn in directions for offset in offsets)
    arrows = "".join(f'<path d="M{50 + reach} 50l-15-14v28Z" transform="rotate({turn + back} 50 50)"/>'
                     for turn in directions for back in (0, 180))
    # The mask is the figure without its ink, so that the stripes stay inside the outline.
    return (f'<filter id="paint-of-{figure}" color-interpolation-filters="sRGB">'
            '<feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  4 4 4 0 -2.2"/></filter>'
            f'<mask id="inside-{figure}">{filtered(f"paint-of-{figure}", body)}</mask>'
            f'<circle cx="50" cy="50" r="45" fill="${colour}_light" filter="url(#blur-3)"/>'
            f'<circle cx="50" cy="50" r="43" fill="url(#{colour}-round)" stroke="#fff" stroke-width="3"/>{body}'
            f'<g mask="url(#inside-{figure})" stroke="#fff" stroke-width="{7 if crossed else 5.5}">{stripes}</g>'
            f'<g fill="#fff" class="ink">{arrows}</g>')


def _in_balloon(figure):
    colour = FIGURES[figure]
    skin = filtered("puff", f'<use href="#balloon-shape" fill="url(#{colour}-round)"/>')
    return (filtered("outline", skin)
            + '<circle cx="50" cy="45" r="41" fill="url(#glow)"/><circle cx="50" cy="45" r="38" fill="url(#glow)"/>'
            + place(use(figure), 50, 46, 60)
            + '<path d="M16 38Q18 17 38 12" class="line" stroke="#fff" stroke-width="5.5" opacity=".9"/>'
            + sparkle(85, 15, 28) + sparkle(14, 80, 20))
