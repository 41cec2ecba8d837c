"""The start-up splash, the progress bar and the captions of both loaders."""

from scenery.draw import WHITE, circle, clipped, edge, figure, group, label, line, picture, place, rect, sparkle, star
from scenery.logo import logo
from scenery.title import confetti, match_day

BAR_SIZE = (331, 59)
# The game puts a third of a caption's width left of the middle of the screen.
CAPTION_MIDDLE = 331 / 3


def _splash():
    """A medallion on white, so that the picture has no edge on a screen of any height."""
    x, y, radius = 384, 650, 290
    return picture(
        768,
        1136,
        rect(0, 0, 768, 1136, WHITE),
        confetti(70, 20, 110, 728, 780),
        group(circle(x, y, radius, "leather-down", **edge("ink", 6)), filter="shadow-wide"),
        circle(x, y, radius - 14, "none", stroke="cream", stroke_width=3, stroke_dasharray="9 8"),
        clipped("medallion", circle(x, y, radius - 28, WHITE), place(x - 392, y - 480, match_day(), scale=0.96)),
        circle(x, y, radius - 28, "none", **edge("ink", 5)),
        group(figure("trophy", 128, 838, 130, -14), figure("helmet", 640, 840, 120, 10), filter="shadow"),
        place(x, 280, logo(), scale=1.05),
        star(62, 520, 44, "gold-round", -12),
        star(712, 560, 34, "gold-round", 14),
        sparkle(700, 470, 30, "sky"),
    )


def _bar():
    return [rect(2, 17, 327, 39, "leather-down", 19.5, **edge("ink", 3)), rect(9, 24, 313, 25, "leather_deep", 12.5)]


def _filling():
    groove = rect(10, 25, 311, 23, "green-down", 11.5)
    stripes = [line(f"M{x} 52l18-32", WHITE, 9, opacity=0.22) for x in range(0, 330, 24)]
    return [groove, clipped("groove", groove, stripes), rect(18, 27, 295, 8, "gloss", 4)]


def pictures():
    yield "PreloaderGraphics", _splash()
    yield "ProgressBarBg", picture(*BAR_SIZE, _bar())
    yield "ProgressBarFilling", picture(*BAR_SIZE, _filling())
    yield "LoadingText", picture(*BAR_SIZE, label("Loading...", CAPTION_MIDDLE + 6, 42, 44, "ink"))
    yield "LoadingPre", picture(331, 80, label("Loading...", CAPTION_MIDDLE + 34, 56, 52, WHITE, **edge("ink", 14)))
