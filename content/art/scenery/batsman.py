"""The hero of the title, just after the stroke. His feet stand on the origin; he is 390 high."""

from .draw import WHITE, circle, edge, ellipse, group, line, place, rect, shape, star
from .logo import long_bat

INK = edge("ink", 3.5)


def _limb(course, colour, width):
    return [line(course, "ink", width + 7), line(course, colour, width)]


def _pad(x, y, turn):
    return place(
        x,
        y,
        shape("M-24-8Q-28-42 0-44Q28-42 24-8L21 62Q0 72-21 62Z", "steel-across", **INK),
        line("M-11 14V60M0 14V63M11 14V60M-12-32Q0-37 12-32", "steel_dark", 2.2),
        rect(-27, -20, 54, 15, "steel-down", 7, **edge("ink", 2.5)),
        rect(-27, -5, 54, 15, "steel-down", 7, **edge("ink", 2.5)),
        turn=turn,
    )


def _shoe(x, y, turn):
    return place(
        x,
        y,
        shape("M-22-22H10Q40-16 42 2H-24Z", "steel-down", **INK),
        rect(-26, -2, 70, 10, "orange-down", 5, **edge("ink", 3)),
        turn=turn,
    )


def _legs():
    return [
        _limb("M200 288L168 338 128 388", "blue_dark", 44),
        _limb("M244 288L292 322 300 390", "blue_dark", 46),
        _shoe(116, 414, 22),
        _shoe(304, 422, 0),
        _pad(163, 345, 36),
        _pad(295, 336, -5),
    ]


def _jersey():
    return [
        shape("M178 196Q224 180 268 198Q286 250 270 298Q224 312 178 296Q164 246 178 196Z", "blue-across", **INK),
        shape("M174 272Q226 284 276 254L275 272Q226 300 177 288Z", "orange"),
        line("M174 270Q226 282 275 252", WHITE, 3.5),
    ]


def _glove(x, y):
    return place(
        x,
        y,
        rect(-21, -17, 42, 34, "steel-round", 14, **INK),
        line("M-19-5H2M-19 6H2", "steel_deep", 2.2),
        rect(12, -16, 11, 32, "orange-down", 5, **edge("ink", 2.5)),
        turn=-18,
    )


def _arms():
    return [
        _limb("M186 212L146 222 112 188", "skin_dark", 25),
        _limb("M188 210L162 217", "blue_dark", 33),
        place(128, 246, long_bat(), turn=-25, scale=0.92),
        _limb("M240 226L188 252 130 226", "skin", 26),
        line("M184 246L150 230", "skin_light", 6),
        _limb("M246 220L216 237", "blue", 35),
        line("M243 211L218 224", "blue_light", 6),
        _glove(104, 186),
        _glove(118, 218),
    ]


def _eye(x, y, width):
    return [
        ellipse(x, y, width, 16, WHITE, **edge("ink", 2.5)),
        ellipse(x + 3, y - 2, width * 0.66, 11, "wood_deep"),
        ellipse(x + 3.5, y - 2, width * 0.42, 7.5, "ink"),
        circle(x + 0.5, y - 7, 3.4, WHITE),
    ]


def _face():
    return [
        shape("M166 96H296Q304 150 292 172Q276 204 236 202Q180 200 168 156Z", "skin-round", **INK),
        shape("M170 100H297L299 116Q240 100 190 124Z", "skin_dark", opacity=0.6),
        _eye(226, 137, 13),
        _eye(274, 135, 11),
        line("M211 115Q224 110 239 117M264 116Q275 108 287 112", "ink", 4.5),
        ellipse(206, 163, 12, 8, "red_light", opacity=0.55),
        line("M254 146Q264 154 253 158", "skin_deep", 2.8),
        shape("M222 165Q250 172 276 163Q272 192 250 192Q228 191 222 165Z", "red_deep", **edge("ink", 3)),
        shape("M225 167Q250 173 274 165L271 174Q250 180 228 175Z", WHITE),
        ellipse(250, 186.5, 11, 4, "red_light"),
    ]


def _helmet():
    return [
        shape(
            "M146 140Q134 34 226 30Q294 30 304 90Q240 84 200 108Q190 114 190 132L188 164Q184 178 166 172Q148 166 146 140Z",
            "blue-round",
            **INK
        ),
        shape("M204 100Q256 74 306 84Q332 88 336 102Q334 109 322 106Q262 92 204 108Z", "blue_dark", **INK),
        line("M176 64Q160 90 162 122", "orange", 8),
        star(256, 58, 34, "gold-round", 8, **edge("blue_deep", 7)),
        place(206, 54, ellipse(0, 0, 27, 11, "gloss"), turn=-24),
        circle(169, 146, 12, "steel-round", **edge("ink", 3)),
        circle(169, 146, 4, "steel_deep"),
    ]


def head():
    """About 190 across, centred on the origin."""
    return place(-234, -118, _face(), _helmet())


def batsman():
    body = group(_legs(), _jersey(), place(227, 118, head(), turn=-6), _arms(), filter="outline")
    return place(-220, -430, body)
