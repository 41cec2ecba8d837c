"""The blocks and tiles of the board, each in the box of 100 x 100. The game and its help pages share them."""

from parts.drawing import filtered, place, sparkle, use

CELL = 71
BLOCK = 66

# A tile reaches into the gutter on all its sides, so that the outermost tiles draw the board's rim.
TILE = 77

FIGURES = {"ball": "red", "bat": "orange", "trophy": "yellow", "umpire": "green", "gloves": "blue", "helmet": "purple"}

SPECIALS = ("hline", "vline", "x", "bomb")


def tile():
    return ('<rect width="100" height="100" rx="4" fill="#163150"/>'
            '<rect x="7.8" y="7.8" width="84.4" height="84.4" rx="10" fill="#2b567f"/>'
            '<rect x="7.8" y="10" width="84.4" height="82.2" rx="10" fill="#244a70"/>')


def special(kind, figure):
    """The figure, marked with what it will clear. `kind` is one of SPECIALS."""
    if kind == "bomb":
        return _in_balloon(figure)
    if kind == "x":
        return _crossed(figure)
    return _lined(figure, 0 if kind == "hline" else 90)


def _lined(figure, turn):
    beam = f'<rect x="9" y="28" width="82" height="44" rx="12" fill="${FIGURES[figure]}_light"/>'
    heads = '<path d="M101 50l-18-19q5 19 0 38ZM-1 50l18-19q-5 19 0 38Z" fill="#fff" class="ink"/>'
    return (_aura(figure) + filtered("blur-3", place(beam, 50, 50, turn=turn))
            + _striped(figure, 86, place('<path d="M0 39H100M0 61H100"/>', 50, 50, turn=turn))
            + place(heads, 50, 50, turn=turn))


def _crossed(figure):
    arrow = '<path d="M-17 50L2 35V41H98V35L117 50 98 65V59H2V65Z" fill="#fff" class="ink"/>'
    return (_aura(figure) + place(arrow, 50, 50, turn=45) + place(arrow, 50, 50, turn=135)
            + _striped(figure, 82, '<path d="M0 0L100 100M100 0L0 100"/>'))


def _aura(figure):
    return f'<circle cx="50" cy="50" r="44" fill="${FIGURES[figure]}" filter="url(#blur-3)"/>'


def _striped(figure, size, stripes):
    """The mask is the figure without its ink, so that the stripes stay inside the outline."""
    body = place(use(figure), 50, 50, size)
    return (f'<mask id="inside-{figure}-{size}">{filtered("paint-only", body)}</mask>{body}'
            f'<g mask="url(#inside-{figure}-{size})" stroke="#fff" stroke-width="7" opacity=".9">{stripes}</g>')


def _in_balloon(figure):
    colour = FIGURES[figure]
    skin = filtered("puff", f'<use href="#balloon-shape" fill="url(#{colour}-round)"/>')
    return (filtered("outline", skin)
            + '<circle cx="50" cy="45" r="41" fill="url(#glow)"/><circle cx="50" cy="45" r="38" fill="url(#glow)"/>'
            + place(use(figure), 50, 46, 60)
            + '<path d="M16 38Q18 17 38 12" class="line" stroke="#fff" stroke-width="5.5" opacity=".9"/>'
            + sparkle(85, 15, 28) + sparkle(14, 80, 20))
