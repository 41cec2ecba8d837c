"""Short words for SVG elements.

A paint is a palette colour ("red_dark"), a shared fill ("red-down", "gloss") or a literal ("#ffffff").
Keywords become attributes (`stroke_width=2`), and children may be nested lists or generators.
"""

from parts import drawing, palette

BRIGHTS = ("red", "orange", "yellow", "green", "blue", "purple", "pink", "teal")
WHITE = "#ffffff"


def paint(name):
    if name in palette.COLOURS:
        return palette.COLOURS[name]
    return name if name == "none" or name.startswith("#") else f"url(#{name})"


def blend(first, second, share):
    """The colour `share` of the way from the first to the second."""
    pairs = zip(bytes.fromhex(paint(first)[1:]), bytes.fromhex(paint(second)[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def _joined(children):
    return children if isinstance(children, str) else "".join(map(_joined, children))


def _attribute(key, value):
    if key in ("fill", "stroke", "stop_color"):
        value = paint(value)
    elif key in ("filter", "clip_path", "mask"):
        value = f"url(#{value})"
    elif isinstance(value, float):
        value = round(value, 3)
    return f' {key.strip("_").replace("_", "-")}="{value}"'


def tag(name, *children, **attributes):
    return f"<{name}{''.join(_attribute(*item) for item in attributes.items())}>{_joined(children)}</{name}>"


def picture(width, height, *children, top=0):
    view = f"0 {top} {width} {height}"
    return tag("svg", children, xmlns="http://www.w3.org/2000/svg", width=width, height=height, viewBox=view)


def group(*children, **attributes):
    return tag("g", children, **attributes)


def place(x, y, *children, scale=1, turn=0, flip=False, **attributes):
    transform = f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({-scale if flip else scale:.3f} {scale:.3f})"
    return group(children, transform=transform, **attributes)


def mirrored(*children):
    """The children, and their reflection in the vertical axis."""
    return [children, place(0, 0, children, flip=True)]


def figure(name, x, y, size, turn=0):
    """One of the block figures, by its centre."""
    return drawing.place(drawing.use(name), x, y, size, turn)


def star(x, y, size, fill, turn=0, **attributes):
    return place(x, y, tag("use", href="#star-shape", fill=fill, **attributes), scale=size / 100, turn=turn)


def sparkle(x, y, size, fill=WHITE):
    return drawing.sparkle(x, y, size, paint(fill))


def rect(x, y, width, height, fill, radius=0, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, across, down, fill, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=across, ry=down, fill=fill, **attributes)


def shape(outline, fill, **attributes):
    return tag("path", d=outline, fill=fill, **attributes)


def line(course, stroke, width, **attributes):
    return tag("path", d=course, stroke=stroke, stroke_width=width, class_="line", **attributes)


def edge(stroke, width=1.5):
    """Keywords that give a shape an outline."""
    return dict(stroke=stroke, stroke_width=width, stroke_linejoin="round")


def label(words, x, y, size, fill, **attributes):
    """Heavy lettering, centred on `x` and standing on `y`."""
    return tag("text", words, x=x, y=y, font_size=size, fill=fill, class_="lettering", **attributes)


def gradient(name, top, bottom, *stops):
    """A vertical fill between two heights. A stop is (offset, colour) or (offset, colour, opacity)."""
    stops = [tag("stop", offset=at, stop_color=colour, stop_opacity=(*alpha, 1)[0]) for at, colour, *alpha in stops]
    return tag("linearGradient", stops, id=name, gradientUnits="userSpaceOnUse", x2=0, y1=top, y2=bottom)


def clipped(name, outline, *children):
    return [tag("clipPath", outline, id=name), group(children, clip_path=name)]


def polyline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def spaced(first, last, count):
    """`count` evenly spaced numbers, both ends included."""
    return [first + (last - first) * index / (count - 1) for index in range(count)]
