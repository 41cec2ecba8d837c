"""The 37 kinds of block, by the names that level sources use."""

from typing import NamedTuple


class Kind(NamedTuple):
    code: str
    picture: str
    colour: str | None = None


FIGURES = dict(red="ball", orange="bat", yellow="trophy", green="umpire", blue="gloves", purple="helmet")
SPECIALS = dict(vline="A", hline="B", x="C", bomb="D")
DELIVERIES = ("trumpets", "band", "microphone")

KINDS = {
    **{colour: Kind(colour, figure, colour) for colour, figure in FIGURES.items()},
    **{
        f"{colour}-{special}": Kind(colour + letter, f"{special}_{figure}", colour)
        for colour, figure in FIGURES.items()
        for special, letter in SPECIALS.items()
    },
    "trumpets": Kind("greyA", "Trumpets"),
    "band": Kind("greyB", "Band"),
    "microphone": Kind("greyC", "Microphone"),
    "clown": Kind("whiteA", "Clown-power-up"),
    "bonus": Kind("whiteB", "cascade"),
    "grass": Kind("blackA", "Grass"),
    "bad-pitch": Kind("blackB", "bad_pitch"),
}
