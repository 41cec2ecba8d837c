"""The ground on a sunny match day, as the title, the loaders and the splash show it. 768 by 1024."""

import math
import random

from .batsman import batsman
from .draw import (
    BRIGHTS,
    WHITE,
    blend,
    circle,
    clipped,
    edge,
    ellipse,
    figure,
    gradient,
    group,
    line,
    place,
    polyline,
    rect,
    shape,
    spaced,
    sparkle,
    star,
)

WIDTH, HEIGHT = 768, 1024
MIDDLE = WIDTH / 2
ZENITH = blend("sky_dark", "sky_deep", 0.45)
ROOF, BOUNDARY = 432, 590


def cloud(x, y, scale=1, opacity=1):
    puffs = [(-52, -16, 22), (-20, -32, 32), (20, -26, 27), (52, -14, 19)]

    def heap(fill):
        return [rect(-84, -18, 166, 26, fill, 13), [circle(*puff, fill) for puff in puffs]]

    return place(
        x, y, heap(blend("sky_light", "sky", 0.3)), place(-3, -6, heap(WHITE), scale=0.93), scale=scale, opacity=opacity
    )


def kite(first, second):
    return [
        line("M0 48Q-20 70 0 88T-6 126", WHITE, 2),
        [place(x, y, shape("M-9-5L9 5V-5L-9 5Z", second)) for x, y in ((-9, 72), (4, 94), (2, 116))],
        shape("M0-42L38 0 0 42-38 0Z", f"{first}-down"),
        shape("M0-42L38 0H0ZM0 42L-38 0H0Z", f"{second}-down"),
        shape("M0-42L38 0 0 42-38 0ZM0 38L12 54H-12Z", "none", **edge(f"{first}_deep", 2.5)),
        shape("M0 40L11 53H-11Z", first),
    ]


def sunburst(x, y, radius, fill, rays=18):
    def rim(ray):
        return x + radius * math.cos(2 * math.pi * ray / rays), y + radius * math.sin(2 * math.pi * ray / rays)

    return shape("".join(polyline([(x, y), rim(ray), rim(ray + 0.5)]) + "Z" for ray in range(rays)), fill)


def confetti(count, left, top, width, height):
    rng = random.Random(count)
    return [
        place(
            left + rng.uniform(0, width),
            top + rng.uniform(0, height),
            rect(-6, -3, 12, 6, rng.choice(BRIGHTS), 1.5),
            turn=rng.uniform(0, 180),
            scale=rng.uniform(0.7, 1.3),
        )
        for _ in range(count)
    ]


def stumps():
    """Three stumps and their bails, 100 high, standing on the origin."""
    return group(
        [rect(x - 5, -96, 10, 96, "wood-across", 4) for x in (-19, 0, 19)],
        [rect(x - 5, -70, 10, 12, "red-across") for x in (-19, 0, 19)],
        [rect(x, -102, 19, 6, "gold-down", 3) for x in (-20, 1)],
        filter="outline",
    )


def _bowl(x, y):
    """The height at `x` of a line that runs round the stands; higher lines rise more at the sides."""
    return y - ((x - MIDDLE) / MIDDLE) ** 2 * ((BOUNDARY - y) * 0.5 - 14)


def _round_the_bowl(y):
    return [(x, _bowl(x, y)) for x in spaced(-16, WIDTH + 16, 33)]


def _band(top, bottom, fill):
    return shape(polyline(_round_the_bowl(top) + _round_the_bowl(bottom)[::-1]), fill)


def _sky():
    return [
        gradient("noon", 0, ROOF, (0, ZENITH), (0.15, blend(ZENITH, "sky_dark", 0.4)), (0.6, "sky"), (1, "sky_light")),
        gradient("rays", 0, ROOF, (0, WHITE, 0), (0.4, WHITE, 0.2), (1, WHITE, 0.45)),
        rect(0, 0, WIDTH, BOUNDARY, "noon"),
        sunburst(MIDDLE, ROOF, 700, "rays", 22),
        cloud(50, 96, 1.0, 0.9),
        cloud(735, 130, 0.9, 0.9),
        cloud(170, 402, 1.2),
        cloud(590, 412, 1.4),
    ]


def _floodlight(x, y, turn):
    lamps = [circle(across, down, 6, "yellow-round") for across in (-24, -8, 8, 24) for down in (-15, 0, 15)]
    head = [rect(-37, -27, 74, 54, "night_light", 9, **edge("steel_light", 4)), lamps]
    return place(
        x, y, shape("M-4 0H4L8 130H-8Z", "steel-across"), circle(0, 0, 70, "glow"), place(0, 0, head, turn=turn)
    )


def _fan(rng):
    shirt = rng.choice(BRIGHTS + ("blue", "blue", "orange", "cream"))
    skin = rng.choice(("skin", "skin", "skin_dark", "skin_light"))
    cheering = rng.random() < 0.35
    return [
        line("M-5-3L-8-14M5-3L8-14", skin, 2.6) if cheering else "",
        rect(-6, -6, 12, 14, shirt, 5),
        circle(0, -11, 4.6, rng.choice(("ink", "ink", shirt))),
        circle(0, -9.4, 4, skin),
    ]


def _tier(top, bottom, rows, scale, rng):
    yield _band(top - 14, bottom + 4, "night")
    for y in spaced(top, bottom, rows):
        yield _band(y - 1, y + 6, "night_light")
        for x in spaced(rng.uniform(-12, 0), WIDTH + 6, round(WIDTH / (14 * scale))):
            yield place(x, _bowl(x, y) + rng.uniform(-1.5, 1.5), _fan(rng), scale=scale)


def _roof():
    posts = spaced(-16, WIDTH + 16, 11)
    for index, (left, right) in enumerate(zip(posts, posts[1:])):
        x = (left + right) / 2
        slope = math.degrees(math.atan2(_bowl(right, ROOF) - _bowl(left, ROOF), right - left))
        flag = [line("M0 0V-22", "steel_deep", 2), shape("M0-23Q10-24 20-17Q10-14 0-11Z", BRIGHTS[index % 6])]
        tent = [shape("M-43 6Q-14-4 0-26Q14-4 43 6Q0-2-43 6Z", WHITE), shape("M0-26Q14-4 43 6Q22 2 0 2Z", "steel")]
        yield place(x, _bowl(x, ROOF) - 26, flag)
        yield place(x, _bowl(x, ROOF) - 2, tent, turn=slope)
    yield _band(ROOF - 1, ROOF + 6, "leather")


def _hoardings():
    posts = spaced(-16, WIDTH + 16, 11)
    for index, (left, right) in enumerate(zip(posts, posts[1:])):
        colour = BRIGHTS[index * 5 % 6]
        corners = [(left, BOUNDARY - 24), (right, BOUNDARY - 24), (right, BOUNDARY), (left, BOUNDARY)]
        yield shape(polyline((x, _bowl(x, y)) for x, y in corners) + "Z", f"{colour}-down", **edge("cream", 2))
        for x in spaced(left + 20, right - 20, 3):
            yield star(x, _bowl(x, BOUNDARY - 11), 13, WHITE)


def _stands():
    rng = random.Random(6)
    return [
        _floodlight(62, 292, 10),
        _floodlight(706, 292, -10),
        _band(ROOF, BOUNDARY, "night_dark"),
        _tier(456, 492, 5, 0.8, rng),
        _band(497, 508, "cream"),
        _band(505, 510, "cream_dark"),
        _tier(526, 564, 4, 1.0, rng),
        group(_band(ROOF, BOUNDARY, "sky"), opacity=0.2),
        _roof(),
        _hoardings(),
    ]


def _field():
    outline = shape(polyline(_round_the_bowl(BOUNDARY) + [(WIDTH, HEIGHT), (0, HEIGHT)]), "outfield")
    stripes = [
        ellipse(
            MIDDLE,
            700 + 0.32 * radius,
            radius * 2.2,
            radius * 0.62,
            "none",
            stroke="grass_light",
            stroke_width=radius / 11,
            opacity=0.3,
        )
        for radius in (120, 175, 245, 335)
    ]
    return [
        gradient("outfield", BOUNDARY, HEIGHT, (0, "grass_light"), (0.3, "grass"), (1, "grass_dark")),
        outline,
        clipped("turf", outline, stripes),
        line(polyline(_round_the_bowl(BOUNDARY + 9)), WHITE, 3),
        shape("M130 632H650L716 690H60Z", "pitch-down", **edge(blend("pitch", "grass", 0.5), 6)),
        line("M262 633L232 689M196 633L150 689M560 633L604 689", WHITE, 4, opacity=0.9),
    ]


def _six():
    """The ball on its way out of the ground."""
    flame = [
        shape("M-200 0Q-70-22-6-45A45 45 0 0 1-6 45Q-70 22-200 0Z", "orange", opacity=0.85),
        shape("M-160 0Q-60-14-6-39V39Q-60 14-160 0Z", "yellow"),
        shape("M-110 0Q-50-10-10-28V28Q-50 10-110 0Z", WHITE),
        line("M-150-34L-70-42M-130 36L-60 44", WHITE, 5),
    ]
    return [
        circle(618, 452, 105, "glow"),
        place(618, 452, flame, turn=-38),
        figure("ball", 618, 452, 88, 20),
        sparkle(672, 404, 36),
        sparkle(566, 412, 22),
        sparkle(664, 512, 20),
    ]


def _tuft(x, y, scale, fill):
    blades = "M-30 0Q-34-30-48-48Q-22-38-14-14Q-16-52-4-74Q8-48 6-16Q16-44 38-54Q26-28 28 0Z"
    return place(x, y, shape(blades, fill), scale=scale)


def _kit():
    """The team's gear, lying in the long grass at the front."""
    rng = random.Random(3)
    back = [_tuft(x, 1030, rng.uniform(0.7, 1.0) + abs(x - MIDDLE) / 420, "grass_deep") for x in spaced(0, WIDTH, 17)]
    front = [
        _tuft(x, 1032, rng.uniform(0.45, 0.75), blend("grass", "grass_dark", rng.random()))
        for x in spaced(0, WIDTH, 25)
    ]
    gear = [
        figure("trophy", 62, 926, 150, -10),
        figure("ball", 152, 986, 76),
        figure("gloves", 716, 920, 116, 12),
        figure("helmet", 664, 976, 110, -6),
    ]
    return [back, group(gear, filter="shadow"), front]


def match_day():
    return [
        _sky(),
        _stands(),
        _field(),
        confetti(26, 10, 330, 750, 120),
        ellipse(176, 664, 52, 12, "shade"),
        place(170, 664, stumps(), scale=1.05),
        ellipse(378, 662, 150, 22, "shade"),
        _six(),
        place(376, 662, batsman(), scale=0.85),
        _kit(),
    ]
