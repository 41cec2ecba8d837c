"""The board's tile, and the slatted sight screens that armour it: one frame for each strength."""

from parts.board import BLOCK, CELL, TILE, tile
from parts.drawing import icon, place, svg

STRONGEST_ARMOUR = 14

# Frame and slat colours from strength 1 up; the last pair serves all greater strengths.
SCREENS = (
    ("$sky_light", "#a9d3ea"),
    ("$gold", "$cream"),
    ("$pink_dark", "$pink_light"),
    ("$steel_deep", "$steel_dark"),
)


def pictures():
    yield "gridBackgroud", svg(TILE, TILE, place(tile(), TILE / 2, TILE / 2, TILE))
    yield "gridChute", icon(_chute(), BLOCK)
    for strength in range(1, STRONGEST_ARMOUR + 1):
        yield f"side_Screen{strength:02}", svg(CELL, CELL, place(_screen(strength), CELL / 2, CELL / 2, CELL))
    yield "objective_tile", icon(place(_screen(1), 50, 50, 90), BLOCK)


def _chute():
    """Lies on a tile that blocks fall through."""
    return ('<rect x="1" y="1" width="98" height="98" rx="12" fill="#0f2440"/>'
            '<path d="M30 27L50 45 70 27M30 55L50 73 70 55" class="line" stroke="#3d70a3" stroke-width="9"/>')


def _screen(strength):
    frame, slat = SCREENS[min(strength, len(SCREENS)) - 1]
    gaps = "".join(f"M9 {y}H91" for y in (25, 42, 58, 75))
    bolts = "".join(f"M{x} {y}h.1" for x in (9, 91) for y in (9, 91))
    return (f'<rect x="1.5" y="1.5" width="97" height="97" rx="11" fill="{frame}" class="ink-thin"/>'
            f'<rect x="8" y="8" width="84" height="84" rx="6" fill="{slat}"/>'
            f'<path d="{gaps}" stroke="$night" stroke-width="2.4" opacity=".3"/>'
            f'<path d="{gaps}" stroke="#fff" stroke-width="2" opacity=".7" transform="translate(0 2.2)"/>'
            '<rect x="8" y="8" width="84" height="84" rx="6" fill="none" stroke="$night" stroke-width="1.6" opacity=".4"/>'
            f'<path d="{bolts}" class="line" stroke="$steel_deep" stroke-width="5"/>'
            + (_numeral(strength) if strength > 1 else ""))


def _numeral(strength):
    """Small enough for the top left corner that the blocks leave free."""
    size, baseline = (22, 19) if strength < 10 else (16, 17)
    return ('<path d="M0 8Q0 0 8 0H24V14Q24 23 15 23H0Z" fill="$ink"/>'
            f'<text x="11" y="{baseline}" font-size="{size}" class="lettering" fill="#fff">{strength}</text>')
