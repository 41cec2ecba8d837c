"""The can in which a stuck board is shaken up, and the blur that shows behind it meanwhile."""

from parts.drawing import filtered, place, svg, use

WIDTH, HEIGHT = 280, 250


def pictures():
    yield "car", svg(WIDTH, HEIGHT, filtered("shadow-wide", _can()))
    ghosts = (f'<g transform="rotate({turn} 140 330)" opacity=".5">{_can()}</g>' for turn in (-6, 6))
    lines = "M18 70q-10 44 0 88M262 70q10 44 0 88M34 170q0 22 10 40M246 170q0 22-10 40"
    yield "car_blur", svg(WIDTH, HEIGHT, filtered("blur-3", *ghosts),
                          f'<path d="{lines}" class="line" stroke="#fff" stroke-width="6"/>')


def _can():
    def band(top, bottom, fill):
        return f'<path d="M56 {top}a84 22 0 0 0 168 0V{bottom}a84 22 0 0 1-168 0Z" fill="{fill}"/>'

    return filtered(
        "outline",
        band(40, 212, "url(#steel-across)"),
        band(58, 196, "url(#gold-across)"),
        band(65, 189, "url(#leather-across)"),
        '<path d="M56 73a84 22 0 0 0 168 0M56 181a84 22 0 0 0 168 0" class="stitch"/>',
        '<ellipse cx="140" cy="40" rx="88" ry="25" fill="url(#steel-down)" class="ink"/>',
        '<ellipse cx="140" cy="40" rx="76" ry="17" fill="url(#night-across)" class="ink-thin"/>',
        '<ellipse cx="140" cy="45" rx="68" ry="12" fill="$night_deep"/>',
        '<circle cx="140" cy="148" r="45" fill="url(#cream-round)" stroke="$gold" stroke-width="5"/>',
        place(use("swapper"), 140, 148, 70),
        '<path d="M76 100V180" class="line" stroke="#fff" stroke-width="9" opacity=".45"/>',
    )
