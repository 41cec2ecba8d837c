"""The praise for a chain of cascades. The HUD picks a frame by the chain's length, so the order matters."""

from parts.drawing import filtered, place, sparkle, starburst, svg, use

WIDTH, HEIGHT = 600, 270

# First line, second line, the burst's colour and the figure that flies out of it.
SHOUTS = (
    ("BALLISTIC", "BOUNDARY!", "blue", "ball"),
    ("SENSATIONAL", "STROKE!", "green", "bat"),
    ("SUPER", "SIXER!", "purple", "ball"),
    ("FANTASTIC", "FOUR!", "teal", "bat"),
    ("MASTER", "BLASTER!", "red", "trophy"),
)


def pictures():
    for frame, (first, second, colour, figure) in enumerate(SHOUTS):
        yield f"Shout{frame:02}", svg(
            WIDTH, HEIGHT,
            f'<g transform="translate({WIDTH / 2} {HEIGHT / 2 - 4}) rotate(-5)">',
            filtered("shadow-wide", _burst(colour)),
            place(use(figure), 224, -68, 84, 12),
            _word(first, -26, min(70, 560 / len(first)), "cream"),
            _word(second, 66, min(104, 690 / len(second)), "gold"),
            sparkle(-236, -62, 44), sparkle(-262, -24, 22), sparkle(250, 72, 36),
            "</g>",
            trim=True,
        )


def _burst(colour):
    return (f'<g transform="scale(2.3 1)"><path d="{starburst(16, 124, 98)}" fill="${colour}_dark" class="ink"/>'
            f'<path d="{starburst(16, 110, 88)}" fill="url(#{colour}-round)"/>'
            '<circle r="86" fill="url(#glow)" opacity=".6"/></g>')


def _word(word, baseline, size, face):
    """Letters with a thick side below them and one ink line round both."""
    def layer(drop, paint):
        return f'<text y="{baseline + drop}" font-size="{size:g}" class="lettering" {paint}>{word}</text>'

    return (layer(7, 'stroke="$ink" stroke-width="18"') + layer(0, 'stroke="$ink" stroke-width="18"')
            + layer(7, f'fill="${face}_deep" stroke="${face}_deep" stroke-width="5"')
            + filtered("puff", layer(0, f'fill="url(#{face}-down)" stroke="${face}_light" stroke-width="4"')))
