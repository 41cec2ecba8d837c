"""The power-ups' buttons, and the pictures and clips of their shows on the board."""

from parts.board import BLOCK
from parts.drawing import filtered, icon, place, sparkle, svg, use
from parts.fans import fan
from parts.power_ups import POWER_UPS

# The bar's slot is 72 high, and the bar is 90 high from its top to the bottom of the screen.
BUTTON = 64

# How high the fan cheers in each frame. The wave ends seven frames after its last fan has started.
WAVE = (0, .35, .75, 1, 1, .8, .45, .1)
WAVE_JUMP = 22

HORN = 130
HORN_RECOIL = (0, 1, .4, .9, .3, .6, 0)
BLAST_FRAMES = 3

# The game lays the carpet 5 and its roll 2 units inside the left edge of a block.
STRIP_WIDTH = BLOCK - 2 * 5
ROLL_WIDTH = BLOCK - 2 * 2


def pictures():
    for name, drawing in POWER_UPS.items():
        yield name, icon(drawing, BUTTON)
    for frame, cheer in enumerate(WAVE):
        jumping = place(filtered("shadow", fan(cheer)), 45, 98 - WAVE_JUMP * cheer, 80)
        yield f"mexican_wave_{frame:02}", svg(90, 140, jumping, trim=True)
    for frame, recoil in enumerate(HORN_RECOIL):
        yield f"airhorn_{frame:03}", _horn(recoil)
    for frame in range(BLAST_FRAMES):
        yield f"airhorn_sfx_{frame:03}", _blast(frame / BLAST_FRAMES)
    yield "Long-Across-Banner", icon(use("carpet"), 90)
    yield "banner_strip", _carpet_strip()
    yield "banner", svg(ROLL_WIDTH, 26, f'<use href="#carpet-roll" transform="scale({ROLL_WIDTH / 100})"/>')
    yield "balloon_medium", icon(use("balloon"), 170)


def _horn(recoil):
    """The mouth lies on the middle line, which the game lays through the picked block."""
    horn = place(filtered("shadow", use("air-horn")), 66 - 6 * recoil, 112, 112, -6 * recoil)
    return svg(HORN, 180, horn, trim=True)


def _blast(phase):
    arcs = []
    for ring in range(3):
        travelled = (ring + phase) / 3
        x, half = 14 + 58 * travelled, 16 + 30 * travelled
        arc = f'd="M{x:g} {60 - half:g}q{half * .6:g} {half:g} 0 {2 * half:g}" class="line"'
        arcs.append(f'<g opacity="{1 - .6 * travelled ** 2:g}"><path {arc} stroke="$ink" stroke-width="10"/>'
                    f'<path {arc} stroke="$yellow_light" stroke-width="6"/></g>')
    return svg(100, 120, *arcs, sparkle(30 + 50 * phase, 14, 16))


def _carpet_strip():
    """Stretched down a column, so nothing in it changes from top to bottom."""
    bands = ((0, "$ink"), (2, "$red_dark"), (6, "$gold"), (10, "$red"), (15, "$gold_light"), (16, "$red"))
    return svg(STRIP_WIDTH, 8, *(f'<rect x="{inset}" width="{STRIP_WIDTH - 2 * inset}" height="8" fill="{colour}"/>'
                                 for inset, colour in bands))
