"""Fits rectangles into the smallest sheet that it can find."""

MAX_SIDE = 4096
_WIDTH_STEP = 128


def pack(sizes, max_side=MAX_SIDE):
    """Returns the sheet's (width, height) and each rectangle's (x, y), or None if no sheet holds them all."""
    widest = max(width for width, _ in sizes)
    if widest > max_side:
        return None
    widths = [*range(widest, max_side, _WIDTH_STEP), max_side]
    sheets = [sheet for sheet in (_pack_to_width(sizes, width) for width in widths) if sheet[0][1] <= max_side]
    return min(sheets, key=lambda sheet: sheet[0][0] * sheet[0][1], default=None)


def _pack_to_width(sizes, limit):
    """Drops the rectangles, tallest first, onto the lowest stretch of the skyline that they leave."""
    skyline = [(0, limit, 0)]  # left, right, height
    places = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda i: sizes[i][::-1], reverse=True):
        width, height = sizes[index]
        y, x = min(
            (max(level for start, end, level in skyline if start < left + width and end > left), left)
            for left, _, _ in skyline
            if left + width <= limit
        )
        places[index] = (x, y)
        skyline = (
            [(start, min(end, x), level) for start, end, level in skyline if start < x]
            + [(x, x + width, y + height)]
            + [(max(start, x + width), end, level) for start, end, level in skyline if end > x + width]
        )
    extent = tuple(max(place[axis] + size[axis] for place, size in zip(places, sizes)) for axis in (0, 1))
    return extent, places
