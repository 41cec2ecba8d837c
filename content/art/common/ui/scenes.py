"""The windows onto the ground in which the popups' illustrations stand."""

import math
import random

from parts.drawing import svg

WIDTH = 540
SHIRTS = ("$red_light", "$orange_light", "$blue_light", "$cream", "$green_light", "$pink_light", "$yellow")


def _sky(height, top, bottom):
    return (
        f'<linearGradient id="air" x2="0" y2="1"><stop stop-color="{top}"/><stop offset=".7" stop-color="{bottom}"/>'
        "</linearGradient>"
        f'<rect width="{WIDTH}" height="{height}" fill="url(#air)"/>'
    )


def _rays(centre_y, opacity):
    def point(step):
        turn = math.tau * step / 28
        return f"{WIDTH / 2 + 500 * math.cos(turn):.0f} {centre_y + 500 * math.sin(turn):.0f}"

    wedges = "".join(f"M{WIDTH / 2} {centre_y}L{point(step)} {point(step + 1)}Z" for step in range(0, 28, 2))
    return f'<path d="{wedges}" fill="#fff" opacity="{opacity}"/>'


def _floodlight(x, top, lean):
    lamps = "".join(
        f'<circle cx="{column}" cy="{row}" r="3.6" fill="$yellow_light"/>'
        for column in (-13, -4.3, 4.3, 13)
        for row in (-5, 5)
    )
    return (
        f'<path d="M{x} {top}v120" stroke="$steel_dark" stroke-width="5"/>'
        f'<circle cx="{x}" cy="{top}" r="46" fill="url(#glow)" opacity=".6"/>'
        f'<g transform="translate({x} {top}) rotate({lean})"><rect x="-21" y="-13" width="42" height="26" '
        f'rx="5" fill="$steel_deep"/>{lamps}</g>'
    )


def _stand(horizon):
    def bowl(x):
        return 26 * (2 * x / WIDTH - 1) ** 2

    chance = random.Random(7)
    crowd = "".join(
        f'<circle cx="{x}" cy="{horizon - 16 - (9 + bowl(x) / 4) * tier + chance.uniform(-1, 1):.1f}" r="3.4" '
        f'fill="{chance.choice(SHIRTS)}"/>'
        for tier in range(4)
        for x in range(tier % 2 * 5, WIDTH + 5, 10)
    )
    roof = f"M0 {horizon - 78}Q{WIDTH / 2} {horizon - 26} {WIDTH} {horizon - 78}"
    boards = "".join(
        f'<rect x="{x}" y="{horizon - 11}" width="60" height="12" fill="{SHIRTS[x // 60 % 4]}"/>'
        for x in range(0, WIDTH, 60)
    )
    return (
        f'<path d="{roof}V{horizon}H0Z" fill="$night_light"/><g opacity=".7">{crowd}</g>'
        f'<path d="{roof}" fill="none" stroke="$steel_light" stroke-width="6"/>{boards}'
    )


def _field(horizon, height):
    middle = WIDTH / 2
    stripes = "".join(f"M{middle + 44 * n} {horizon}h22L{middle + 90 * n + 45} {height}h-45Z" for n in range(-7, 7))
    return (
        f'<rect y="{horizon}" width="{WIDTH}" height="{height - horizon}" fill="url(#grass-down)"/>'
        f'<path d="{stripes}" fill="#fff" opacity=".1"/>'
        f'<path d="M0 {horizon + 6}H{WIDTH}" stroke="#fff" stroke-width="2" opacity=".8"/>'
    )


def _window(height, horizon, dusk=False):
    frame = f'x="2" y="2" width="{WIDTH - 4}" height="{height - 4}" rx="28"'
    lamps = max(horizon - 122, 28)
    return svg(
        WIDTH,
        height,
        f'<clipPath id="window"><rect {frame}/></clipPath><g clip-path="url(#window)">',
        _sky(height, "$night", "$pink_light")
        if dusk
        else _sky(height, "$sky_dark", "$sky_light") + _rays(horizon - 20, 0.2),
        _floodlight(44, lamps, 10),
        _floodlight(WIDTH - 44, lamps, -10),
        _stand(horizon),
        _field(horizon, height),
        f'<rect {frame} fill="$night" opacity=".25"/>' if dusk else "",
        f'<rect {frame} fill="none" stroke="$ink" stroke-width="14" opacity=".12"/></g>',
        f'<rect {frame} fill="none" stroke="$ink" stroke-width="4"/>',
    )


def pictures():
    yield "ui_scene_day", _window(250, 180)
    yield "ui_scene_dusk", _window(250, 180, dusk=True)
    yield "ui_scene_low", _window(150, 128)
    yield "ui_scene_objectives", _window(184, 140)
