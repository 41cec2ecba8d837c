"""Trees, rocks and animals."""

from scenery.draw import WHITE, blend, circle, edge, ellipse, line, mirrored, place, rect, shape

from .props import prop


def _foliage(colour, puffs):
    """Overlapping balls of leaves, each lit from the top left."""
    yield [circle(x, y, radius + 1.8, f"{colour}_deep") for x, y, radius in puffs]
    for x, y, radius in puffs:
        yield circle(x, y, radius, f"{colour}_dark")
        yield circle(x - radius * 0.1, y - radius * 0.17, radius * 0.8, colour)
        yield ellipse(
            x - radius * 0.28, y - radius * 0.45, radius * 0.42, radius * 0.28, blend(colour, f"{colour}_light", 0.7)
        )


def _trunk():
    return shape("M-9 0Q-4-12-5-24L-16-40H-8L0-31 8-42H15L5-24Q4-12 9 0Q0 4-9 0Z", "wood_dark", **edge("wood_deep"))


@prop(76, 92)
def tree(colour="grass", fruit=None):
    crown = _foliage(colour, [(0, -71, 21), (-21, -55, 18), (21, -55, 18), (-9, -44, 16), (11, -43, 15)])
    spots = [(-24, -54), (-6, -76), (12, -66), (26, -50), (-8, -46), (10, -40)]
    return [_trunk(), crown, [circle(x, y, 3.2, f"{fruit}-round") for x, y in spots if fruit]]


@prop(124, 104)
def banyan(colour="green"):
    roots = [line(f"M{x}-44V{end}", "wood_deep", 2.4) for x, end in ((-42, -6), (-28, -14), (26, -4), (44, -16))]
    puffs = [(-16, -82, 22), (18, -80, 22), (-42, -62, 20), (43, -61, 20), (-16, -55, 20), (16, -54, 19)]
    return [roots, place(0, 0, _trunk(), scale=1.3), _foliage(colour, puffs)]


@prop(34, 88)
def cypress(colour="green"):
    return [
        rect(-3, -12, 6, 13, "wood_deep", 2),
        shape("M0-88Q20-46 16-20Q13-7 0-7Q-13-7-16-20Q-20-46 0-88Z", f"{colour}_dark", **edge(f"{colour}_deep", 1.8)),
        shape("M-1-82Q9-50 6-26Q2-13-7-15Q-19-30-1-82Z", colour),
        line("M-5-56Q-9-44-9-34", f"{colour}_light", 3, opacity=0.7),
    ]


@prop(84, 108)
def palm(colour="green"):
    def frond(turn, flip, tone):
        leaf = shape("M0 0Q20-22 48 4L39 1 36 6 29-1 25 5 19-2 14 4Z", tone, **edge(f"{colour}_deep", 1.4))
        return place(0, 0, place(0, 0, leaf, line("M3-2Q20-14 38-3", f"{colour}_light", 1.5), turn=turn), flip=flip)

    fronds = [
        frond(turn, flip, tone)
        for turn, tone in ((32, f"{colour}_dark"), (-48, colour), (-8, colour))
        for flip in (False, True)
    ]
    return [
        shape("M-7 0Q-8-44 6-78L13-76Q3-44 7 0Q0 3-7 0Z", "wood-across", **edge("wood_deep")),
        line("M-6-14H5M-5-28H5M-3-42H5M0-56H7", "wood_dark", 1.6),
        place(9, -78, fronds, [circle(x, y, 4.4, "wood_deep") for x, y in ((-4, 5), (4, 6))]),
    ]


@prop(90, 66)
def thorn_tree():
    def layer(x, y, across):
        return [
            ellipse(x, y, across, 11, "grass_dark", **edge("grass_deep")),
            ellipse(x - 3, y - 3, across - 6, 7, "grass"),
        ]

    return [_trunk(), layer(-20, -43, 24), layer(22, -46, 22), layer(0, -56, 27)]


@prop(34, 48)
def cactus():
    stems = "M0-2V-42M0-14Q-13-14-13-30M0-20Q13-20 13-34"
    return [
        line(stems, "green_deep", 11),
        line(stems, "green_dark", 8),
        line("M-1-6V-42M-14-24v-6M12-29v-5", "green", 3),
        circle(1, -47, 3.5, "pink"),
    ]


@prop(46, 30)
def bush(colour="grass", flowers=None):
    spots = [(-14, -11), (-3, -22), (7, -14), (16, -9), (-4, -8)]
    return [
        _foliage(colour, [(0, -16, 13), (-13, -9, 10), (13, -8, 10), (0, -7, 9)]),
        [[circle(x, y, 3.2, flowers), circle(x, y, 1.2, "yellow_light")] for x, y in spots if flowers],
    ]


@prop(50, 34)
def rocks(stone="steel"):
    boulder = [
        shape("M-20 0L-18-18-7-31 9-29 20-14 19 1Q0 5-20 0Z", f"{stone}_dark", **edge(f"{stone}_deep")),
        shape("M-18-6L-16-18-6-29 8-27 10-15-2-6Z", stone),
    ]
    return [boulder, place(19, 4, boulder, scale=0.5)]


@prop(50, 50)
def haystack():
    return [
        shape("M-24 0Q-26-30 0-48Q26-30 24 0Q0 7-24 0Z", "gold-round", **edge("gold_deep")),
        line("M0-46V-55M-19-22Q0-14 19-22M-10-12v8M2-10v9M13-12v8M-5-36l-3 9M6-35l3 8", "gold_deep", 1.4, opacity=0.7),
    ]


@prop(150, 30, shadow=False)
def dune():
    return [
        shape("M-84 4Q-50 0-30-18Q-8-38 16-24Q48-2 84 4Q0 12-84 4Z", "cream_light", opacity=0.4),
        shape("M0-30Q8-29 16-24Q48-2 84 4Q44 9 0 9Q26-2 8-14Q-2-22 0-30Z", "orange_dark", opacity=0.28),
        line("M-52 16q14-5 28 0t28 0M14 22q12-4 24 0t24 0", "orange_dark", 2, opacity=0.3),
    ]


def _saddlecloth(x, y, width, height, colour):
    return rect(x, y, width, height, f"{colour}-down", 4, stroke="gold", stroke_width=2.5)


@prop(80, 74)
def camel(cloth="red"):
    body = "M-30-36Q-28-50-18-52Q-8-70 4-52Q14-44 20-48Q22-54 22-66Q26-76 34-71L44-66Q45-60 33-60Q33-32 12-28H-20Q-30-28-30-36Z"
    return [
        line("M-16-32L-12-16-15 0M4-30L2-15 5 0M-30-40Q-36-34-34-24", "wood_deep", 4),
        line("M-24-32L-26-16-25 0M10-30L15-16 13 0", "wood_dark", 5),
        shape(body, "wood-down", **edge("wood_deep")),
        _saddlecloth(-19, -60, 23, 25, cloth),
        circle(32, -67, 1.6, "ink"),
    ]


@prop(100, 96)
def elephant():
    hide = edge("steel_deep", 1.8)
    trunk = "M36-44Q52-34 48-18Q48-10 56-14"
    return [
        [rect(x, -26, 14, 27, "steel_dark", 5, **hide) for x in (-34, -20, 2, 14)],
        ellipse(-6, -38, 35, 25, "steel_dark", **hide),
        line(trunk, "steel_deep", 12),
        line(trunk, "steel_dark", 8.5),
        circle(29, -48, 18, "steel_dark", **hide),
        _saddlecloth(-27, -64, 36, 40, "pink"),
        shape("M22-60Q4-64 7-44Q12-28 23-38Z", "steel", **hide),
        shape("M28-66Q42-64 46-50L38-55Z", "gold"),
        circle(35, -48, 2, "ink"),
        line("M36-36Q40-28 47-30", WHITE, 3.5),
        line("M-21-64V-84M3-64V-84", "gold_deep", 2.4),
        rect(-24, -72, 30, 9, "gold-down", 2, **edge("gold_deep")),
        shape("M-28-83Q-9-104 10-83Z", "red-round", **edge("red_deep")),
    ]


@prop(56, 40)
def cow():
    hide = edge("steel_deep")
    return [
        line("M-16-12V0M-9-12V0M6-12V0M12-12V0M-22-24Q-28-18-26-10", "steel_deep", 3),
        shape("M-22-22Q-22-31-12-31H2Q8-38 14-30L16-12Q0-7-18-11Q-23-14-22-22Z", WHITE, **hide),
        ellipse(-8, -23, 7, 5, "wood"),
        line("M16-34Q11-39 14-44M25-34Q30-39 27-44", "orange_dark", 2.4),
        ellipse(21, -27, 8, 9, WHITE, **hide),
        ellipse(22, -21, 6, 4, "pink_light"),
        circle(18, -29, 1.2, "ink"),
        circle(25, -29, 1.2, "ink"),
    ]


@prop(60, 54)
def peacock():
    feather = [
        ellipse(0, -22, 7, 19, "green_dark", **edge("green_deep", 1)),
        circle(0, -32, 4.4, "gold"),
        circle(0, -32, 2.4, "blue_dark"),
    ]
    return [
        [place(0, -12, feather, turn=turn, scale=0.9) for turn in (-78, 78, -52, 52, -26, 26, 0)],
        mirrored(line("M3-6V0", "gold_deep", 1.6)),
        shape("M0-4Q-11-6-6-18Q-2-24-4-30Q0-37 4-30Q2-24 6-18Q11-6 0-4Z", "blue-down", **edge("blue_deep", 1.2)),
        shape("M3-32L9-30 3-28Z", "gold"),
    ]
