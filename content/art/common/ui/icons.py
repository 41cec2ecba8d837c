"""Coins, hearts, stars and other small signs."""

from parts.drawing import filtered, icon, place, svg, use

from .controls import disc


def token(name):
    return filtered("outline", use(name))


def coin_pile():
    """Three stacks and a standing coin, in the box of 100 x 100."""

    def stack(x, base, coins):
        return "".join(
            f'<path d="M{x - 19} {y}v7a19 8 0 0 0 38 0v-7Z" fill="url(#gold-across)" stroke="$gold_deep" '
            'stroke-width="1.4"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="19" ry="8" fill="$gold_light" stroke="$gold_deep" stroke-width="1.4"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="12" ry="4.5" fill="$gold"/>'
            for y in range(base, base - 8 * coins, -8)
        )

    return stack(52, 58, 6) + stack(24, 76, 4) + stack(77, 70, 4) + place(use("coin"), 56, 72, 52)


def _star_socket():
    shape = '<use href="#star-shape" transform="translate(50 55) scale(.92)" stroke-linejoin="round" '
    return shape + 'fill="$night" fill-opacity=".92" stroke="$cream_light" stroke-width="2.4"/>'


def _portrait():
    return svg(
        50,
        50,
        '<rect width="50" height="50" fill="$sky_light"/>'
        '<g fill="$sky_dark"><circle cx="25" cy="23" r="11"/><path d="M5 50Q5 36 25 36Q45 36 45 50Z"/></g>'
        '<path d="M13 19Q13 7 25 7Q35 7 37 16L44 19Z" fill="$sky_deep"/>',
    )


def _portrait_frame():
    """Leaves 50 x 50 for the picture in its middle."""
    return svg(
        70,
        70,
        '<rect x="3" y="3" width="64" height="64" rx="11" fill="url(#gold-down)" class="ink"/>'
        '<rect x="9" y="9" width="52" height="52" rx="2" fill="$gold_deep"/>',
    )


def pictures():
    yield "ui_coin", icon(token("coin"), 80)
    yield "ui_coin_pile", icon(filtered("outline", coin_pile()), 92)
    yield "ui_heart", icon(token("heart"), 84)
    yield "ui_free_seat", icon(f'<g opacity=".22">{use("friends")}</g>', 64)
    yield "ui_envelope", icon(token("envelope"), 84)
    yield "ui_gift", icon(token("gift"), 52)
    yield "ui_padlock", icon(token("padlock"), 72)
    yield "ui_controller", icon(token("controller"), 72)
    yield "ui_friends", icon(filtered("outline", use("friends")), 60)
    yield "ui_badge", icon(disc("red", ""), 56)
    yield "gameCenter_icon", icon(use("trophy"), 64)
    yield "gameCircle_icon", icon(token("reward-star"), 64)

    yield "popupStar", icon(token("reward-star"), 44)
    yield "ui_star", svg(170, 170, filtered("shadow", filtered("outline", place(use("reward-star"), 85, 80, 160))))
    yield "ui_star_socket", svg(170, 170, place(_star_socket(), 85, 80, 160))

    yield "ui_portrait", _portrait()
    yield "ui_portrait_frame", _portrait_frame()
