"""Packs the textures into atlases: a straight-alpha PNG and the XML that names its regions.

A large picture gets a page of its own instead, which the game keeps in memory only while it needs it: a file with the
picture's premultiplied RGBA pixels, packed by Zstandard.
"""

import math
from pathlib import Path
from xml.etree import ElementTree

import numpy
from PIL import Image

from . import described_png, packing
from .catalog import ATLASES, LOOSE_PICTURES
from .context import run_tool
from .errors import ContentError
from .xmltext import to_text

# Edge pixels are repeated this far outwards, so that filtering never picks up a neighbour.
EXTRUSION = 1
# In logical units. Smaller pictures are shown many at a time, and share a sheet so that they can share a draw call.
SMALLEST_PAGE_AREA = 60_000
PAGE_SUFFIX = ".rgba.zst"


def build(context, textures):
    def write(name):
        members = [texture for texture in textures if texture.atlas == name]
        if members:
            _write_atlas(context, name, sorted(members, key=lambda texture: texture.name))

    context.map(write, ATLASES)
    large = filter(_has_own_page, textures)
    context.map(lambda texture: _write_page(context, texture.atlas, texture.name, texture.png, texture.trim), large)
    for texture in textures:
        if texture.atlas in LOOSE_PICTURES:
            context.copy(f"assets/{texture.atlas}/{texture.name}.png", texture.png)


def _has_own_page(texture):
    return texture.atlas in ATLASES and math.prod(texture.size) >= SMALLEST_PAGE_AREA


def _page_path(name):
    """As seen from the atlas's own folder."""
    return f"pages/{name}{PAGE_SUFFIX}"


def _write_page(context, atlas, name, png, trim=False):
    def make(path):
        image, _ = _cut_out(png, trim)
        run_tool(f"art/{atlas}", ["zstd", "--quiet", "-9", "-o", path], image.convert("RGBa").tobytes())

    page = context.cache.file([Path(__file__), png.name, trim], PAGE_SUFFIX, make)
    context.copy(f"assets/{ATLASES[atlas].folder}/{_page_path(name)}", page)


def _write_atlas(context, name, textures):
    atlas = ATLASES[name]
    ingredients = [Path(__file__), Path(packing.__file__), name, atlas]
    ingredients += [(texture.name, texture.png.name, texture.trim) for texture in textures]
    png = context.cache.file(ingredients, ".png", lambda path: _compose(name, textures, path))
    stem = f"assets/{atlas.folder}/{name}"
    context.write(f"{stem}.xml", described_png.description(png))
    if atlas.all_pages:
        _write_page(context, name, name, png)
        png = context.cache.file(["empty sheet"], ".png", _empty_sheet().save)
    context.copy(f"{stem}.png", png)


def _empty_sheet():
    """An atlas has its PNG even when all its pictures are on pages."""
    return Image.new("RGBA", (1, 1))


def _compose(name, textures, path):
    root = ElementTree.Element("TextureAtlas", imagePath=f"{name}.png")
    shared = [texture for texture in textures if not _has_own_page(texture)]
    sheet, regions = _pack(name, shared) if shared else (_empty_sheet(), [])
    root.extend([_page(name, sheet, regions)] if ATLASES[name].all_pages else regions)
    for texture in filter(_has_own_page, textures):
        image, frame = _cut_out(texture.png, texture.trim)
        root.append(_page(texture.name, image, [_region(texture, image, frame, 0, 0)]))
    described_png.save(sheet, to_text(root), path)


def _pack(name, textures):
    """The sheet, and the elements that describe its regions."""
    images, frames = zip(*(_cut_out(texture.png, texture.trim) for texture in textures))
    packed = packing.pack([(image.width + 2 * EXTRUSION, image.height + 2 * EXTRUSION) for image in images])
    if packed is None:
        raise ContentError(f"art/{name}", f"the pictures do not fit into {packing.MAX_SIDE} pixels square")
    size, places = packed

    sheet = Image.new("RGBA", size)
    regions = []
    for texture, image, frame, (x, y) in zip(textures, images, frames, places):
        sheet.paste(_extruded(image), (x, y))
        regions.append(_region(texture, image, frame, x + EXTRUSION, y + EXTRUSION))
    return sheet, regions


def _page(name, image, regions):
    page = ElementTree.Element("Page", imagePath=_page_path(name), width=image.width, height=image.height)
    page.extend(regions)
    return page


def _region(texture, image, frame, x, y):
    place = dict(name=texture.name, x=x, y=y, width=image.width, height=image.height)
    return ElementTree.Element("SubTexture", {**place, **frame})


def _cut_out(png, trim):
    """The picture's pixels and, where a clear margin was cut off, the frame that puts it back."""
    with Image.open(png) as file:
        image = file.convert("RGBA")
    if not trim:
        return image, {}
    box = image.getchannel("A").getbbox()
    return image.crop(box), dict(frameX=-box[0], frameY=-box[1], frameWidth=image.width, frameHeight=image.height)


def _extruded(image):
    border = (EXTRUSION, EXTRUSION)
    return Image.fromarray(numpy.pad(numpy.asarray(image), (border, border, (0, 0)), mode="edge"))
