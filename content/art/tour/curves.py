"""Smooth curves through hand-placed points, as NumPy arrays of (x, y)."""

import numpy

STEPS = 12


def smooth(points, closed=False):
    """A Catmull-Rom curve through the points."""
    points = numpy.array(points, float)
    ends = (points[-1:], points[:2]) if closed else (points[:1], points[-1:])
    padded = numpy.vstack([ends[0], points, ends[1]])
    t = numpy.linspace(0, 1, STEPS, endpoint=False)[:, None]
    pieces = [
        b + t * (c - a) / 2 + t**2 * (2 * a - 5 * b + 4 * c - d) / 2 + t**3 * (3 * b - a - 3 * c + d) / 2
        for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:])
    ]
    return numpy.vstack(pieces + [padded[-2:-1]])


def evenly(curve, gap):
    """The curve as points that lie `gap` apart along it."""
    lengths = numpy.concatenate([[0], numpy.cumsum(numpy.hypot(*numpy.diff(curve, axis=0).T))])
    marks = numpy.linspace(0, lengths[-1], round(lengths[-1] / gap) + 1)
    return numpy.column_stack([numpy.interp(marks, lengths, axis) for axis in curve.T])


def blob(x, y, across, down, rng):
    """An uneven oval."""
    turns = numpy.linspace(0, 2 * numpy.pi, 8, endpoint=False)
    reach = numpy.array([rng.uniform(0.8, 1.12) for _ in turns])
    corners = numpy.column_stack([x + across * reach * numpy.cos(turns), y + down * reach * numpy.sin(turns)])
    return smooth(corners, closed=True)


def distance(curve, x, y):
    return numpy.hypot(*(curve - (x, y)).T).min()


def encloses(outline, x, y):
    (x0, y0), (x1, y1) = outline.T, numpy.roll(outline, 1, axis=0).T
    crosses = (y0 > y) != (y1 > y)
    x0, y0, x1, y1 = x0[crosses], y0[crosses], x1[crosses], y1[crosses]
    return bool((x < x0 + (y - y0) * (x1 - x0) / (y1 - y0)).sum() % 2)
