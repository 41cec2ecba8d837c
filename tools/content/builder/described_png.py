"""A PNG that carries the XML describing its regions, so that the two are cached as one file."""

from PIL import Image, PngImagePlugin

_CHUNK = "regions"


def save(image, xml, path):
    chunks = PngImagePlugin.PngInfo()
    chunks.add_text(_CHUNK, xml, zip=True)
    image.save(path, pnginfo=chunks, compress_level=3)


def description(path):
    with Image.open(path) as image:
        return image.info[_CHUNK]
