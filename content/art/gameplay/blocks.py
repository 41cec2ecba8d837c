"""Everything that stands on a cell. The game finds a block by the start of its name, hence "hline_ball"."""

from parts.board import BLOCK, FIGURES, SPECIALS, special
from parts.drawing import icon, use

PROPS = {
    "Clown-power-up": "clown",
    "cascade": "bonus-star",
    "Trumpets": "trumpets",
    "Band": "band",
    "Microphone": "microphone",
    "Grass": "long-grass",
    "bad_pitch": "bad-pitch",
    "Boundary-Fence": "fence",
}


def pictures():
    for figure in FIGURES:
        yield figure, icon(use(figure), BLOCK)
        for kind in SPECIALS:
            yield f"{kind}_{figure}", icon(special(kind, figure), BLOCK)
    for name, prop in PROPS.items():
        yield name, icon(use(prop), BLOCK)
