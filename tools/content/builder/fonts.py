"""Draws the bitmap fonts of content/fonts from installed typefaces."""

import math
from dataclasses import dataclass, field
from pathlib import Path
from xml.etree import ElementTree

import numpy
from PIL import Image, ImageColor, ImageDraw, ImageFont

from . import described_png, packing
from .catalog import ATLASES, FONT_ATLASES, LOOSE_PICTURES
from .context import run_tool
from .documents import parse_toml
from .errors import ContentError
from .pictures import Texture, softened
from .xmltext import to_text

ASCII = "".join(map(chr, range(0x20, 0x7F)))
CHARACTERS = ASCII + "".join(map(chr, range(0xC0, 0x100))) + "¡£¥¿‘’€"

OVERSAMPLING = 4
LINE_HEIGHT = 1.22  # times the size
GLYPH_MARGIN = 1


@dataclass(frozen=True)
class Style:
    """A table of fonts.toml."""

    typeface: str
    size: int
    fill: list
    outlines: list = field(default_factory=list)
    depth: float = 0
    spacing: int = 0
    softening: float = 0


def build(context, parts):
    """Writes the descriptors and returns the glyph pages, which go into atlases like any other picture."""
    source = context.content / "fonts" / "fonts.toml"
    tables = parse_toml(source, parts.resolve_colours(source, source.read_text(encoding="utf-8")))
    if tables.keys() != FONT_ATLASES.keys():
        raise ContentError(source, f"fonts missing or unknown: {sorted(tables.keys() ^ FONT_ATLASES.keys())}")

    def build_font(name):
        try:
            style = Style(**tables[name])
        except TypeError as error:
            raise ContentError(source, f"{name}: {error}") from None
        typeface = _find_typeface(source, style.typeface)
        ingredients = [Path(__file__), Path(packing.__file__), name, style, typeface]
        page = context.cache.file(ingredients, ".png", lambda path: _Font(style, typeface).save(name, path))
        atlas = FONT_ATLASES[name]
        folder = atlas if atlas in LOOSE_PICTURES else ATLASES[atlas].folder
        context.write(f"assets/{folder}/{name}.fnt", described_png.description(page))
        return Texture(name, atlas, source, page)

    return context.map(build_font, tables)


def _find_typeface(source, pattern):
    files = run_tool(source, ["fc-list", "--format", "%{file}\n", pattern]).decode().splitlines()
    if not files:
        raise ContentError(source, f'the typeface "{pattern}" is not installed (see packages.txt)')
    return Path(min(files))


class _Font:
    def __init__(self, style, typeface):
        self._style = style
        self._face = ImageFont.truetype(str(typeface), style.size * OVERSAMPLING)
        self._cap_height = -self._face.getbbox("H", anchor="ls")[1] / OVERSAMPLING
        self._line_height = round(style.size * LINE_HEIGHT)
        # Capitals and digits sit in the middle of their line, so that a centred label looks centred.
        self._baseline = round((self._line_height + self._cap_height - style.depth) / 2)

    def save(self, name, path):
        glyphs = [self._draw(character) for character in CHARACTERS]
        (width, height), places = packing.pack([image.size for image, _ in glyphs], max_side=1024)
        page = Image.new("RGBA", (width, height))

        root = ElementTree.Element("font")
        _add(root, "info", face=name, size=self._style.size)
        _add(root, "common", lineHeight=self._line_height, base=self._baseline, scaleW=width, scaleH=height, pages=1)
        _add(_add(root, "pages"), "page", id=0, file=f"{name}.png")
        chars = _add(root, "chars", count=len(glyphs))
        for character, (image, (left, top)), (x, y) in zip(CHARACTERS, glyphs, places):
            page.paste(image, (x, y))
            region = dict(x=x, y=y, width=image.width, height=image.height)
            advance = round(self._length(character)) + self._style.spacing
            _add(
                chars, "char", id=ord(character), **region, xoffset=left, yoffset=self._baseline + top, xadvance=advance
            )
        pairs = list(self._kerning_pairs())
        kernings = _add(root, "kernings", count=len(pairs))
        for first, second, amount in pairs:
            _add(kernings, "kerning", first=ord(first), second=ord(second), amount=amount)
        described_png.save(page, to_text(root), path)

    def _draw(self, character):
        """The glyph, and where its top left corner lies from the pen on the baseline."""
        style = self._style
        reach = max((outline["width"] for outline in style.outlines), default=0) + GLYPH_MARGIN + style.softening
        box = [edge / OVERSAMPLING for edge in self._face.getbbox(character, anchor="ls")]
        left, top = math.floor(box[0] - reach), math.floor(box[1] - reach)
        right, bottom = math.ceil(box[2] + reach), math.ceil(box[3] + reach + style.depth)
        size = ((right - left) * OVERSAMPLING, (bottom - top) * OVERSAMPLING)

        def layer(paint, spread=0, depth=0):
            mask = Image.new("L", size)
            for drop in range(round(depth * OVERSAMPLING) + 1):
                pen = (-left * OVERSAMPLING, drop - top * OVERSAMPLING)
                stroke = round(spread * OVERSAMPLING)
                ImageDraw.Draw(mask).text(pen, character, 255, self._face, anchor="ls", stroke_width=stroke)
            paint.putalpha(mask)
            return paint

        glyph = Image.new("RGBA", size)
        for outline in reversed(style.outlines):
            depth = style.depth if outline is style.outlines[-1] else 0
            glyph.alpha_composite(layer(Image.new("RGB", size, outline["colour"]), outline["width"], depth))
        glyph.alpha_composite(layer(self._shading(size, top)))
        if style.softening:
            glyph = softened(glyph, style.softening * OVERSAMPLING)
        return glyph.reduce(OVERSAMPLING), (left, top)

    def _shading(self, size, top):
        """The fill colours, spread from the top of a capital down to the baseline."""
        colours = numpy.array([ImageColor.getrgb(colour) for colour in self._style.fill])
        stops = numpy.linspace(-self._cap_height, 0, len(colours))
        heights = top + numpy.arange(size[1]) / OVERSAMPLING
        column = numpy.stack([numpy.interp(heights, stops, channel) for channel in colours.T], axis=-1)
        return Image.fromarray(column[:, None].round().astype(numpy.uint8)).resize(size)

    def _length(self, text):
        return self._face.getlength(text, features=["-liga"]) / OVERSAMPLING

    def _kerning_pairs(self):
        lengths = {
            character: self._length(character) for character in ASCII if character.isalpha() or character in ".,"
        }
        for first in lengths:
            for second in lengths:
                amount = round(self._length(first + second) - lengths[first] - lengths[second])
                if amount:
                    yield first, second, amount


def _add(parent, tag, **attributes):
    return ElementTree.SubElement(parent, tag, attributes)
