"""A small board for the help pages, drawn from rows of letters."""

import math

from parts import board
from parts.drawing import filtered, place, sparkle, starburst, use

PIECES = {
    "r": use("ball"),
    "o": use("bat"),
    "y": use("trophy"),
    "g": use("umpire"),
    "b": use("gloves"),
    "p": use("helmet"),
    "h": board.special("hline", "ball"),
    "v": board.special("vline", "gloves"),
    "w": use("long-grass"),
    "c": use("bad-pitch"),
}


class HelpBoard:
    """The lesson is about the capital letters: they are lit, and the other blocks are dimmed.

    Cells are (column, row) and may be fractional.
    """

    def __init__(self, rows, centre, pitch):
        self._rows = rows.split()
        self._pitch = pitch
        self._left = centre[0] - (len(self._rows[0]) - 1) / 2 * pitch
        self._top = centre[1] - (len(self._rows) - 1) / 2 * pitch

    def draw(self):
        tiles = (self.put(board.tile(), cell, board.TILE / board.CELL) for cell, _ in self._cells())
        return filtered("shadow-wide", *tiles) + "".join(self._block(*entry) for entry in self._cells())

    def lit_cells(self):
        return [cell for cell, letter in self._cells() if letter.isupper()]

    def put(self, drawing, cell, cells_wide=1, turn=0):
        return place(drawing, *self.point(cell), self._pitch * cells_wide, turn)

    def point(self, cell):
        return self._left + cell[0] * self._pitch, self._top + cell[1] * self._pitch

    def swipe(self, start, end):
        """An arrow across the border of two neighbours."""
        middle = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2)
        turn = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
        return filtered("shadow", self.put(use("arrow-right"), middle, .62, turn))

    def tap(self, cell):
        return filtered("shadow", self.put(use("hand"), (cell[0] + .45, cell[1] + .6), 1.15))

    def pops(self, cells):
        """Sparks round blocks that are about to go."""
        sparks = sparkle(12, 14, 36) + sparkle(88, 84, 28) + sparkle(90, 12, 18, "$gold_light")
        return "".join(self.put(sparks, cell) for cell in cells)

    def beam(self, start, end):
        (x1, y1), (x2, y2) = self.point(start), self.point(end)
        line = f'<path d="M{x1:g} {y1:g}L{x2:g} {y2:g}" class="line"'
        return (f'{line} stroke="$orange" stroke-width="15" opacity=".85"/>'
                f'{line} stroke="#fff" stroke-width="6"/>')

    def _cells(self):
        return [((column, row), letter) for row, letters in enumerate(self._rows) for column, letter in enumerate(letters)]

    def _block(self, cell, letter):
        piece = self.put(PIECES[letter.lower()], cell, .88)
        if letter.islower():
            return f'<g opacity=".42">{piece}</g>'
        light = '<rect x="4" y="4" width="92" height="92" rx="14" fill="url(#cream-round)" stroke="$gold" stroke-width="5"/>'
        return self.put(light, cell) + piece


def flash(colour="gold"):
    """In the box of 100 x 100."""
    return (f'<g transform="translate(50 50)"><path d="{starburst(11, 48, 33)}" fill="url(#{colour}-round)" class="ink-thin"/>'
            '<circle r="36" fill="url(#glow)"/></g>')
