"""The sights of the eight regions, in the order of the tour."""

from scenery.draw import WHITE, circle, edge, ellipse, line, mirrored, place, polyline, rect, shape, spaced

from .masonry import (
    arcade,
    arch,
    battlements,
    columns,
    dome,
    kiosk,
    ledge,
    pennant,
    portal,
    steps,
    storey,
    tower,
    wall,
    windows,
)
from .props import prop


@prop(290, 290)
def temple_tower():
    def tier(index, colour):
        up, width = 76 + 27 * index, 150 - 16 * index
        niches = arcade("cream_light", 0, up + 3, width - 10, 16, 9 - index, **edge(f"{colour}_deep", 1))
        return [storey(colour, 0, up, width, 24, "gold"), niches, portal("gold", 0, up + 2, 10, 14)]

    stripes = [rect(x, -38, 8, 37, "red") for x in range(88, 140, 16)]
    return [
        mirrored(
            wall("cream", 108, 0, 70, 42), stripes, ledge("gold", 108, 40, 76), kiosk("gold", 122, 46, 28, "pink")
        ),
        storey("wood", 0, 0, 166, 73, "gold"),
        mirrored(columns("wood", 55, 10, 38, 48, 3)),
        portal("gold", 0, 0, 38, 56),
        [tier(*numbered) for numbered in enumerate(("teal", "pink", "blue", "orange", "green", "pink"))],
        [dome("gold", x, 262, 13) for x in spaced(-26, 26, 5)],
        rect(-40, -264, 80, 27, "red-down", 13, **edge("red_deep")),
        portal("gold", 0, 238, 13, 17),
        steps("wood", 0, -8, 84),
    ]


@prop(80, 200)
def lighthouse():
    bands = [
        tower("red" if index % 2 else "steel", 0, 8 + 27 * index, 54 - 4.4 * index, 27, 0.91) for index in range(5)
    ]
    return [
        ellipse(0, -4, 40, 13, "steel-down", **edge("steel_deep")),
        bands[::-1],
        arch(0, 5, 14, 22, "wood_deep"),
        circle(0, -162, 44, "glow"),
        wall("yellow", 0, 148, 24, 22),
        line("M-4-148v-22M5-148v-22", "red_deep", 1.5),
        ledge("steel", 0, 142, 48),
        dome("red", 0, 169, 32),
    ]


def _spire(x, up, width):
    return [line(f"M{x} {-up - width}v-9", "gold_deep", 2), tower("steel", x, up, width, width, 0.05)]


@prop(330, 215)
def railway_station():
    def floors(x, width, count, bays):
        return [
            [
                storey("brick", x, 38 * floor, width, 36, "cream"),
                arcade("brick_deep", x, 38 * floor + 5, width - 8, 24, bays, **edge("cream_light", 2)),
            ]
            for floor in range(count)
        ]

    clock = [circle(0, -143, 14, WHITE, **edge("brick_deep", 2)), line("M0-152V-143L7-139", "ink", 2)]
    return [
        mirrored(
            rect(20, -92, 120, 18, "steel_dark", 4, **edge("steel_deep")),
            floors(78, 110, 2, 5),
            floors(144, 38, 3, 2),
            _spire(144, 116, 36),
        ),
        floors(0, 52, 3, 2),
        storey("brick", 0, 116, 44, 50, "cream"),
        clock,
        _spire(0, 170, 40),
        portal("cream", 0, 0, 28, 32),
    ]


@prop(190, 235)
def india_gate():
    return [
        steps("skin", 0, -6, 196),
        storey("skin", 0, 6, 156, 142),
        mirrored(
            storey("skin", 56, 6, 46, 20),
            rect(44, -104, 22, 62, "skin_dark", 3, opacity=0.5),
            circle(55, -126, 9, "skin_light", **edge("skin_deep")),
        ),
        shape("M-34-6V-96A34 34 0 0 1 34-96V-6Z", "skin_deep", **edge("skin_light", 5)),
        shape("M-20-7V-92A26 28 0 0 1 31-98V-7Z", "sky-down"),
        rect(-20, -36, 51, 29, "grass"),
        shape("M-14-7L0-36H12L26-7Z", "rose_light"),
        kiosk("skin", 6, 36, 18),
        ledge("skin", 0, 148, 178, 10),
        storey("skin", 0, 158, 136, 32),
        windows("skin_dark", 0, 163, 110, 16, 9, 1),
        ellipse(0, -212, 26, 12, "skin-round", **edge("skin_deep")),
        steps("skin", 0, 194, 108, 3),
    ]


@prop(76, 290)
def victory_tower():
    stages = [
        ("brick", 0, 66, 84),
        ("brick", 84, 52, 62),
        ("brick", 146, 41, 48),
        ("cream", 194, 32, 36),
        ("rose", 230, 25, 30),
    ]
    for stone, up, width, height in stages:
        yield tower(stone, 0, up, width, height, 0.8)
        yield [
            line(f"M{x:.1f} {-up - 2}L{x * 0.8:.1f} {-up - height}", f"{stone}_deep", 1.2, opacity=0.5)
            for x in spaced(-width / 3, width / 3, 5)
        ]
    yield [ledge("skin", 0, up + height - 4, width * 0.8 + 12, 8) for _, up, width, height in stages]
    yield [dome("cream", 0, 264, 18), portal("skin", 0, -4, 14, 24)]


@prop(400, 190)
def red_fort():
    return [
        mirrored(
            battlements("brick", 125, 60, 130),
            storey("brick", 125, 0, 130, 58),
            arcade("brick_dark", 122, 12, 108, 30, 5),
            tower("brick", 182, 0, 40, 80, 0.9),
            ledge("brick", 182, 78, 46),
            kiosk("brick", 182, 84, 32, "cream"),
        ),
        storey("brick", 0, 0, 110, 104),
        arcade("brick_deep", 0, 78, 84, 17, 7),
        portal("brick", 0, 0, 40, 62),
        pennant(0, 128, "orange", 50),
        [kiosk("brick", x, 108, 15, "cream") for x in spaced(-32, 32, 5)],
        mirrored(
            tower("brick", 62, 0, 36, 122, 0.9),
            [[ledge("brick", 62, up + 30, 42, 5), arch(62, up, 11, 20, "brick_deep")] for up in (10, 50, 90)],
            kiosk("brick", 62, 125, 36, "cream"),
        ),
    ]


@prop(170, 110, depth=26, shadow=False)
def lotus_temple():
    def petal(x, turn, scale):
        return place(
            x,
            -4,
            shape("M-22 0Q-30-50 0-92Q30-50 22 0Z", WHITE, **edge("steel_deep", 1.6 / scale)),
            shape("M0-90Q28-50 21-1H0Z", "steel"),
            turn=turn,
            scale=scale,
        )

    return [
        ellipse(0, 4, 92, 24, "sky-down", **edge("cream", 5)),
        ellipse(0, -1, 66, 13, "brick", **edge("brick_deep")),
        mirrored(petal(14, 10, 1.0)),
        petal(0, 0, 1.1),
        mirrored(petal(26, 52, 0.72), petal(22, 24, 0.8)),
        petal(0, 0, 0.72),
        arch(0, 3, 20, 22, "night_light"),
    ]


@prop(360, 200, depth=84, shadow=False)
def golden_temple():
    colonnade = [
        storey("cream", 0, 78, 340, 28),
        arcade("cream_deep", 0, 80, 330, 19, 18),
        mirrored(kiosk("cream", 154, 108, 28)),
    ]
    shrine = [
        steps("cream", 0, -12, 172),
        [
            [storey("gold", 0, up, 132, 38), arcade("gold_deep", 0, up + 6, 122, 24, 7, **edge("gold_light", 1.5))]
            for up in (0, 40)
        ],
        portal("gold", 0, 0, 20, 30),
        storey("gold", 0, 82, 52, 18),
        dome("gold", 0, 103, 64),
        [dome("gold", x, 84, 11) for x in (-38, 38)],
        mirrored(kiosk("gold", 57, 84, 26)),
    ]
    return [
        colonnade,
        shape("M-170-78H170L190 80H-190Z", "cream_light", **edge("cream_deep", 2)),
        shape("M-152-64H152L168 64H-168Z", "sky_dark", **edge("sky_deep", 3)),
        [
            line(f"M{-width} {y}H{width}", "gold", 5, opacity=0.6)
            for y, width in ((20, 66), (31, 54), (42, 60), (53, 36))
        ],
        line("M-140 20h24M-124-30h20M110 34h28M106-20h22M-110 48h18", "sky_light", 2.5),
        shape("M-11 8H11L15 70H-15Z", "cream_light", **edge("cream_deep")),
        shrine,
    ]


@prop(440, 175, shadow=False)
def cantilever_bridge():
    """Stands on the far kerb of a level stretch of road."""
    chord = [(-215, 0), (-180, -62), (-140, -150), (-105, -108), (-70, -80), (-35, -66), (0, -62)]
    posts = "".join(f"M{x} {y}V0" for x, y in chord)
    braces = "".join(f"M{x0} {y0}L{x1} 0M{x0} 0L{x1} {y1}" for (x0, y0), (x1, y1) in zip(chord, chord[1:]))
    frame = polyline(chord) + "M-215 0H0M-140-150V0"
    return [
        mirrored(line(braces + posts, "steel_deep", 5.5), line(frame, "steel_deep", 12)),
        mirrored(
            line(braces + posts, "steel", 2.6),
            line(frame, "steel", 8),
            ledge("steel", -140, 148, 26, 9),
            pennant(-140, 157, "red", 20),
        ),
    ]


@prop(370, 215)
def marble_memorial():
    return [
        mirrored(
            storey("cream", 95, 8, 110, 58),
            columns("cream", 95, 16, 84, 38, 7),
            storey("cream", 160, 8, 44, 80),
            arch(158, 18, 16, 28, "cream_deep"),
            arch(158, 56, 12, 20, "cream_deep"),
            kiosk("cream", 160, 92, 36, "steel"),
        ),
        wall("cream", 0, 92, 72, 34),
        arcade("cream_deep", 0, 100, 66, 18, 6),
        dome("steel", 0, 128, 80),
        ledge("cream", 0, 124, 82),
        storey("cream", 0, 8, 96, 86),
        portal("cream", 0, 8, 36, 62),
        mirrored(kiosk("cream", 48, 98, 22, "steel")),
        ledge("cream", 0, 0, 380, 9),
        steps("cream", 0, -10, 110, 3),
    ]


@prop(270, 190)
def harbour_gateway():
    def turret(x):
        return [
            tower("wood", x, 6, 20, 146),
            [ledge("wood", x, up, 26, 5) for up in (50, 100, 130)],
            kiosk("wood", x, 150, 22),
        ]

    return [
        mirrored(
            battlements("wood", 94, 96, 74),
            storey("wood", 94, 6, 74, 88),
            portal("wood", 96, 6, 32, 50, "sky_dark"),
            windows("wood_deep", 96, 70, 54, 14, 5, 1),
        ),
        storey("wood", 0, 6, 104, 126),
        portal("wood", 0, 6, 58, 90, "sky_dark"),
        arcade("wood_deep", 0, 110, 80, 14, 7),
        battlements("wood", 0, 135, 84),
        mirrored(turret(54)),
        steps("pitch", 0, -6, 286),
    ]


@prop(340, 165, shadow=False)
def sea_link():
    """Stands on the far kerb of a level stretch of road."""
    stays = "".join(f"M0 {-150 + 9 * index}L{side * (84 - 13 * index)} 0" for index in range(6) for side in (-1, 1))
    legs = "M-13 0L0-90V-158M13 0L0-90"
    return mirrored(
        place(
            82,
            0,
            line(stays, WHITE, 1.8),
            line(legs, "steel_deep", 11),
            line(legs, "steel_light", 7.5),
            circle(0, -163, 3.5, "red"),
        )
    )


@prop(430, 205)
def state_house():
    return [
        mirrored(
            [
                [
                    storey("pitch", 120, 6 + 30 * floor, 140, 28, "cream"),
                    windows("pitch_deep", 118, 8 + 30 * floor, 124, 22, 8, 1),
                ]
                for floor in range(3)
            ],
            storey("pitch", 192, 6, 42, 102, "cream"),
            columns("cream", 190, 50, 26, 46, 3),
            arch(190, 8, 16, 28, "pitch_deep"),
            dome("cream", 192, 112, 36),
        ),
        storey("pitch", 0, 114, 58, 28, "cream"),
        arcade("pitch_deep", 0, 120, 50, 14, 5),
        dome("cream", 0, 146, 56),
        storey("pitch", 0, 6, 122, 102, "cream"),
        columns("cream", 0, 30, 106, 66, 8),
        mirrored(dome("cream", 50, 112, 22)),
        ledge("pitch", 0, 0, 440, 7),
        steps("cream", 0, -10, 160, 7),
    ]


@prop(230, 130)
def glass_house():
    def nave(x, width, height):
        glass = arch(x, 6, width, height, "teal_light", **edge("teal_deep", 5))
        ribs = [
            arch(x, 6, width * share, height * (0.4 + 0.6 * share), "none", **edge(WHITE, 2.4))
            for share in (1, 0.68, 0.36)
        ]
        return [
            glass,
            arch(x + width * 0.1, 6, width * 0.7, height * 0.6, "teal", opacity=0.5),
            ribs,
            line(f"M{x - width / 2}-34h{width}M{x}-6v{-height}", WHITE, 2.2),
        ]

    return [
        mirrored(nave(76, 72, 76)),
        nave(0, 104, 118),
        dome("gold", 0, 123, 12),
        arch(0, 6, 22, 32, "teal_deep"),
        steps("cream", 0, -4, 240),
    ]


@prop(310, 265)
def palace_of_winds():
    def bay(x, up):
        return [
            wall("rose", x, up, 30, 36),
            arch(x, up + 6, 15, 22, "teal_dark", **edge("cream_light", 2)),
            dome("gold", x, up + 42, 9),
            shape(f"M{x - 18} {-up - 31}q18-28 36 0q-18-9-36 0Z", "rose-down", **edge("rose_deep")),
            line(f"M{x - 15} {-up - 33}q15-9 30 0", "cream_light", 1.8),
        ]

    floors = [(204, 1), (164, 3), (124, 5), (84, 7), (44, 9), (4, 9)]
    return [
        [
            [
                wall("rose", 0, up - 4, 33 * count + 4, 34),
                [bay(33 * (index - (count - 1) / 2), up) for index in range(count)],
            ]
            for up, count in floors
        ],
        portal("cream", 0, 0, 22, 32),
        steps("rose", 0, -10, 320),
    ]


@prop(430, 275)
def hill_fort():
    def bastion(x, height):
        return [
            battlements("gold", x, height, 46),
            tower("gold", x, 0, 52, height, 0.84),
            ledge("gold", x, height - 4, 52),
            arch(x, height - 30, 8, 16, "gold_deep"),
        ]

    crag = [
        shape("M-222 0L-204-44-186-84H190L206-48 224 0Q0 22-222 0Z", "skin_dark", **edge("skin_deep", 2)),
        shape(
            "M-204-42L-186-82H-130L-142-30-176-4-216-2ZM-90-82H-40L-56-24-104 4ZM70-82H124L132-36 96 2 62-26Z", "skin"
        ),
        line("M-142-30l10 30M160-70l14 36-10 30M-150-60h30M140-20h14", "skin_deep", 1.8),
        [ledge("pitch", 0, up, 64 - up / 3, 8) for up in range(-10, 76, 8)],
    ]
    palace = [
        storey("skin", 0, 40, 190, 62),
        arcade("skin_deep", 0, 72, 176, 20, 10),
        mirrored(kiosk("skin", 80, 106, 30, "cream")),
        storey("skin", 0, 104, 84, 30),
        arcade("skin_deep", 0, 108, 76, 18, 4),
        dome("cream", 0, 138, 46),
    ]
    ramparts = [
        battlements("gold", 0, 48, 320),
        wall("gold", 0, 0, 320, 50),
        mirrored(pennant(164, 80, "red"), bastion(164, 76), bastion(58, 64)),
        portal("gold", 0, 0, 30, 38),
    ]
    return [crag, place(0, -78, palace, ramparts)]


@prop(210, 305)
def four_minarets():
    def minaret(x, up):
        galleries = [
            [
                wall("cream", x, up + at, 30, 15),
                arcade("gold_deep", x, up + at + 1, 27, 11, 3),
                ledge("gold", x, up + at + 14, 36, 4),
            ]
            for at in (112, 162, 206)
        ]
        return [
            tower("cream", x, up, 28, 236, 0.62),
            galleries,
            dome("gold", x, up + 236, 28),
            ledge("gold", x, up + 233, 26, 4),
        ]

    return [
        ellipse(0, -120, 190, 190, "lamplight"),
        steps("cream", 0, -8, 220),
        mirrored(minaret(48, 26)),
        storey("cream", 0, 4, 140, 108, "gold"),
        portal("gold", 0, 4, 66, 86, "yellow"),
        [
            [storey("cream", 0, up, 134, 24, "gold"), arcade("gold_deep", 0, up + 3, 120, 15, count)]
            for up, count in ((116, 7), (143, 11))
        ],
        circle(0, -110, 8, WHITE, **edge("gold_deep", 2)),
        battlements("cream", 0, 170, 120),
        mirrored(minaret(80, 2)),
    ]


@prop(120, 110, depth=16, shadow=False)
def lake_pavilion():
    reflection = [
        line(f"M{-width} {y}H{width}", "gold", 4, opacity=0.55) for y, width in ((22, 44), (32, 30), (42, 36), (52, 16))
    ]
    return [
        reflection,
        circle(0, -44, 96, "lamplight"),
        ellipse(0, 2, 62, 14, "night_light", **edge("night_dark", 2)),
        storey("cream", 0, 0, 92, 34, "gold"),
        arcade("gold_dark", 0, 2, 86, 24, 5),
        mirrored(kiosk("cream", 36, 38, 20, "gold")),
        kiosk("cream", 0, 38, 40, "gold"),
    ]
