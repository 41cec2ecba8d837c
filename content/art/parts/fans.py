"""A cheering fan, for the Mexican wave and its icon."""

import math

from parts.drawing import filtered, place


def fan(cheer, shirt="blue"):
    """From the waist up, in the box of 100 x 100. `cheer` runs from 0 (arms down) to 1 (arms thrown up)."""
    turn = math.radians(-62 + 128 * cheer)
    reach_x, reach_y = 18 + 40 * math.cos(turn) * (.55 + .3 * cheer), 60 - (30 + 16 * cheer) * math.sin(turn)
    arms = "".join(_arm(side, reach_x, reach_y, shirt) for side in (-1, 1))
    mouth = 4 + 7 * cheer
    return filtered(
        "outline",
        arms,
        filtered("puff", f'<path d="M29 94V70Q29 56 43 56H57Q71 56 71 70V94Z" fill="url(#{shirt}-down)"/>'),
        '<path d="M29 76H71V84H29Z" fill="$cream_light" opacity=".9"/>'
        '<circle cx="50" cy="41" r="20" fill="url(#skin-round)" class="ink-thin"/>'
        f'<path d="M30 35Q30 16 50 16Q70 16 70 35Q50 27 30 35Z" fill="url(#{shirt}-round)" class="ink-thin"/>'
        f'<path d="M28 35Q50 22 72 35Q50 32 28 35Z" fill="${shirt}_dark" class="ink-thin"/>'
        '<path d="M43 39v2.5M57 39v2.5" class="line" stroke="$ink" stroke-width="4"/>'
        f'<path d="M42 47H58Q57 {47 + mouth:g} 50 {47 + mouth:g}Q43 {47 + mouth:g} 42 47Z" fill="$red_deep"/>'
        '<path d="M44 48H56" stroke="#fff" stroke-width="2"/>',
    )


def wave():
    """Three fans with their arms up, in the box of 100 x 100."""
    return (place(fan(1, "orange"), 25, 64, 58, -8) + place(fan(1, "green"), 75, 64, 58, 8)
            + place(fan(1), 50, 49, 90))


def _arm(side, reach_x, hand_y, shirt):
    shoulder_x, hand_x = 50 + side * 16, 50 + side * reach_x
    sleeve_x, sleeve_y = shoulder_x + (hand_x - shoulder_x) * .3, 65 + (hand_y - 65) * .3
    return (f'<path d="M{shoulder_x} 65L{hand_x:g} {hand_y:g}" class="line" stroke="$skin" stroke-width="9"/>'
            f'<path d="M{shoulder_x} 65L{sleeve_x:g} {sleeve_y:g}" class="line" stroke="${shirt}" stroke-width="14"/>'
            f'<circle cx="{hand_x:g}" cy="{hand_y:g}" r="7.5" fill="url(#skin-round)"/>')
