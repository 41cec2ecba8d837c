"""Things that stand on the map."""

from dataclasses import dataclass
from functools import wraps

from scenery.draw import ellipse, place


@dataclass(frozen=True)
class Prop:
    """A drawing with its foot at (x, y). It reaches `height` above the foot and `depth` below it."""

    x: float
    y: float
    width: float
    height: float
    depth: float
    svg: str

    def covers(self, x, y, margin=0):
        return abs(x - self.x) < self.width / 2 + margin and -self.height - margin < y - self.y < self.depth + margin


def prop(width, height, depth=6, shadow=True):
    """Turns a function that draws round the origin into one that takes the place of the foot first."""

    def decorate(draw):
        @wraps(draw)
        def stand(x, y, *details, scale=1, flip=False):
            cast = ellipse(width * 0.08, 0, width * 0.6, min(width * 0.2, 24), "shade") if shadow else ""
            svg = place(x, y, cast, place(0, 0, draw(*details), flip=flip), scale=scale)
            return Prop(x, y, width * scale, height * scale, depth * scale, svg)

        return stand

    return decorate
