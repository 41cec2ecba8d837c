"""Turns the node trees of content/layouts into the layout files that the game builds its screens from."""

import json

from . import scripts
from .catalog import FONT_ATLASES, LAYOUT_ATLASES
from .errors import ContentError
from .nodes import Group, Picture, Text

# The game draws a text this far left of and above the position in the file.
TEXT_GUTTER = 2


def build(context, textures, parts):
    for folder, atlases in LAYOUT_ATLASES.items():
        sizes = {name: texture.size for name, texture in textures.items() if texture.atlas in atlases}
        for script, (name, root) in scripts.collect(context.content, context.content / "layouts" / folder, "layouts"):
            output = f"assets/{folder}/{name}.json"
            if output in context.outputs:
                raise ContentError(script, f'the layout "{name}" is defined twice')
            exported = Exporter(f"{script} ({name})", sizes, parts).export(root)
            context.write(output, json.dumps(exported, indent=1) + "\n")


class Exporter:
    """Spells a node tree out in full, checking that what it names exists."""

    def __init__(self, source, texture_sizes, parts):
        self._source = source
        self._texture_sizes = texture_sizes
        self._parts = parts

    def export(self, node):
        describe = {Group: self._group, Picture: self._picture, Text: self._text}[type(node)]
        kind, natural_size, details = describe(node)
        width, height = node.size or natural_size
        x, y = (node.center[0] - width / 2, node.center[1] - height / 2) if node.center else node.at
        if isinstance(node, Text):
            x, y = x + TEXT_GUTTER, y + TEXT_GUTTER
        return {
            "general": {"type": kind},
            "attributes": dict(name=node.name, x=round(x), y=round(y), width=round(width), height=round(height)),
            "texture": "",
            "scalingGridRect": None,
            "scalingTiles": "",
            "layoutData": _layout_data(node) or None,
            "children": [],
            **details,
        }

    def _group(self, node):
        children = [self.export(child) for child in node.children]
        boxes = [child["attributes"] for child in children]
        width = max((box["x"] + box["width"] for box in boxes), default=0)
        height = max((box["y"] + box["height"] for box in boxes), default=0)
        return "movie clip", (width, height), {"children": children}

    def _picture(self, node):
        if node.texture not in self._texture_sizes:
            raise ContentError(self._source, f'no texture "{node.texture}" is loaded with this layout')
        width, height = self._texture_sizes[node.texture]
        size = (width * node.scale, height * node.scale)
        details = {"texture": node.texture, "scalingTiles": "true" if node.tiled else ""}
        if node.border is None:
            return "bitmap", size, details
        left, top, right, bottom = node.border
        if left + right >= width or top + bottom >= height:
            raise ContentError(self._source, f'the border leaves nothing of "{node.texture}" to stretch')
        details["scalingGridRect"] = dict(left=left, top=top, right=width - right, bottom=height - bottom)
        return "movie clip", size, details

    def _text(self, node):
        if node.font not in FONT_ATLASES:
            raise ContentError(self._source, f'there is no font "{node.font}"')
        if node.size is None:
            raise ContentError(self._source, f'the text "{node.name}" needs a size')
        color = self._parts.resolve_colours(self._source, node.color)
        details = dict(text=node.text, fontName=node.font, fontSize=node.font_size, fontColor=color)
        return "text", node.size, {**details, "alignment": node.align}


def _layout_data(node):
    data = {}
    if isinstance(node, Group) and node.layout:
        data["layoutType"] = node.layout
        if node.parameters:
            data[node.layout] = node.parameters
    if node.anchor is not None:
        anchors = data["anchorData"] = {}
        for side, distance in node.anchor.items():
            if isinstance(distance, tuple):
                distance, anchors[f"instance{side}"] = distance
            anchors[side] = distance
    return data
