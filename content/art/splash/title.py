"""The title picture, and the kites that fill the sky above it on tall screens."""

from scenery.draw import picture, place, rect
from scenery.logo import logo
from scenery.title import HEIGHT, MIDDLE, WIDTH, ZENITH, cloud, kite, match_day

# Plain sky above the scene: the only part of the picture that gives when the screen's height differs.
SPARE_SKY = 158
HIGH_SKY = 400


def pictures():
    yield "IntroScreen", picture(
        WIDTH,
        HEIGHT + SPARE_SKY,
        rect(0, -SPARE_SKY, WIDTH, SPARE_SKY + 1, ZENITH),
        match_day(),
        place(MIDDLE, 168, logo(), scale=0.95),
        top=-SPARE_SKY,
    )
    yield "title_high_sky", picture(
        WIDTH,
        HIGH_SKY,
        cloud(600, 150, 1.3, 0.9),
        cloud(190, 250, 1.1, 0.85),
        cloud(470, 370, 0.7, 0.6),
        cloud(40, 90, 0.8, 0.6),
        place(330, 150, kite("pink", "yellow"), turn=-18),
        place(660, 250, kite("orange", "green"), turn=20, scale=0.8),
        place(100, 290, kite("red", "cream"), turn=-24, scale=0.6),
    )
