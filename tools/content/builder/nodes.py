"""The words in which the layouts of content/layouts are written.

Every node takes these keywords:
  at=(x, y)       its top left corner in its parent (default 0, 0), or
  center=(x, y)   its middle
  size=(w, h)     its size
  anchor={...}    distances to the sides of a parent that has layout="anchor": top, right, bottom, left,
                  horizontalCenter, verticalCenter. A pair (distance, "sibling") measures from that sibling.
"""

from dataclasses import dataclass, field


@dataclass(kw_only=True)
class Node:
    name: str = ""
    at: tuple = (0, 0)
    center: tuple | None = None
    size: tuple | None = None
    anchor: dict | None = None


@dataclass(kw_only=True)
class Group(Node):
    children: list
    layout: str | None = None
    parameters: dict = field(default_factory=dict)


@dataclass(kw_only=True)
class Picture(Node):
    texture: str
    scale: float = 1
    tiled: bool = False
    border: tuple | None = None


@dataclass(kw_only=True)
class Text(Node):
    text: str
    font: str
    font_size: float
    color: str = "#ffffff"
    align: str = "center"


def group(name, *children, **keywords):
    """A container; the first child is drawn lowest, and a list among the children stands for its members.

    Without `size` it reaches as far as its children do. `layout` is "anchor", "vertical", "horizontal",
    "tiledRows" or "tiledCols", and `parameters` holds that layout's gaps, paddings and alignments.
    """
    return Group(name=name, children=list(_flattened(children)), **keywords)


def image(texture, **keywords):
    """A picture at its own size, times `scale`, or stretched to `size`; with `tiled=True`, repeated to fill it."""
    return Picture(texture=texture, **keywords)


def nine_slice(texture, border, **keywords):
    """A picture whose border keeps its thickness: one number, or (left, top, right, bottom)."""
    return Picture(texture=texture, border=border if isinstance(border, tuple) else (border,) * 4, **keywords)


def text(name, words, font, font_size, **keywords):
    """A text that shrinks to fit its `size`. `color` tints the font; `align` is "left", "center" or "right"."""
    return Text(name=name, text=words, font=font, font_size=font_size, **keywords)


def _flattened(children):
    for child in children:
        if isinstance(child, Node):
            yield child
        else:
            yield from _flattened(child)
