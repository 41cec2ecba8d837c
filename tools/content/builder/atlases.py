"""Packs the textures into atlases: a straight-alpha PNG and the XML that names its regions."""

from pathlib import Path
from xml.etree import ElementTree

import numpy
from PIL import Image

from . import described_png, packing
from .catalog import ATLASES, LOOSE_PICTURES
from .errors import ContentError
from .xmltext import to_text

# Edge pixels are repeated this far outwards, so that filtering never picks up a neighbour.
EXTRUSION = 1


def build(context, textures):
    def write(name):
        members = [texture for texture in textures if texture.atlas == name]
        if members:
            _write_atlas(context, name, sorted(members, key=lambda texture: texture.name))

    context.map(write, ATLASES)
    for texture in textures:
        if texture.atlas in LOOSE_PICTURES:
            context.copy(f"assets/{texture.atlas}/{texture.name}.png", texture.png)


def _write_atlas(context, name, textures):
    ingredients = [Path(__file__), Path(packing.__file__), name]
    ingredients += [(texture.name, texture.png.name, texture.trim) for texture in textures]
    png = context.cache.file(ingredients, ".png", lambda path: _compose(name, textures, path))
    stem = f"assets/{ATLASES[name].folder}/{name}"
    context.copy(f"{stem}.png", png)
    context.write(f"{stem}.xml", described_png.description(png))


def _compose(name, textures, path):
    images, frames = zip(*map(_cut_out, textures))
    packed = packing.pack([(image.width + 2 * EXTRUSION, image.height + 2 * EXTRUSION) for image in images])
    if packed is None:
        raise ContentError(f"art/{name}", f"the pictures do not fit into {packing.MAX_SIDE} pixels square")
    size, places = packed

    sheet = Image.new("RGBA", size)
    root = ElementTree.Element("TextureAtlas", imagePath=f"{name}.png")
    for texture, image, frame, (x, y) in zip(textures, images, frames, places):
        sheet.paste(_extruded(image), (x, y))
        region = dict(name=texture.name, x=x + EXTRUSION, y=y + EXTRUSION, width=image.width, height=image.height)
        ElementTree.SubElement(root, "SubTexture", {**region, **frame})
    described_png.save(sheet, to_text(root), path)


def _cut_out(texture):
    """The texture's pixels and, where a clear margin was cut off, the frame that puts it back."""
    with Image.open(texture.png) as file:
        image = file.convert("RGBA")
    if not texture.trim:
        return image, {}
    box = image.getchannel("A").getbbox()
    return image.crop(box), dict(frameX=-box[0], frameY=-box[1], frameWidth=image.width, frameHeight=image.height)


def _extruded(image):
    border = (EXTRUSION, EXTRUSION)
    return Image.fromarray(numpy.pad(numpy.asarray(image), (border, border, (0, 0)), mode="edge"))
