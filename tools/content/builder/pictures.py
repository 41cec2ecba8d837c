"""Renders the SVG pictures of content/art."""

from dataclasses import dataclass
from pathlib import Path

from PIL import Image, ImageFilter

from . import scripts
from .catalog import ATLASES, LOOSE_PICTURES
from .context import run_tool
from .errors import ContentError

TRIM_MARK = 'data-trim="true"'

# In a small window a double-resolution picture shrinks to less than half, and there are no mipmaps. Edges that are
# blurred by this many pixels stay smooth there, and still look sharp on a large screen.
SOFTENING = 0.6


@dataclass(frozen=True)
class Texture:
    """A finished picture on its way into an atlas."""

    name: str
    atlas: str
    source: Path
    png: Path
    trim: bool = False

    @property
    def size(self):
        """Width and height in logical units."""
        with Image.open(self.png) as image:
            return image.width / _scale(self.atlas), image.height / _scale(self.atlas)


def render_all(context, parts):
    def render(drawing):
        atlas, source, name, svg = drawing
        png = _render(context.cache, source, name, parts.complete(f"{source} ({name})", svg), _scale(atlas))
        return Texture(name, atlas, source, png, trim=TRIM_MARK in svg)

    return context.map(render, list(_drawings(context.content)))


def write_icon(context, parts):
    source = context.content / "icon.svg"
    svg = parts.complete(source, source.read_text(encoding="utf-8"))
    context.copy("assets/icon.png", _render(context.cache, source, source.stem, svg, 1))


def index_by_name(textures):
    """The game looks a texture up in all atlases at once, so its name must be unique among them."""
    index = {}
    for texture in textures:
        if texture.name in index:
            raise ContentError(texture.source, f'the name "{texture.name}" is taken by {index[texture.name].source}')
        index[texture.name] = texture
    return index


def _scale(atlas):
    return 1 if atlas in LOOSE_PICTURES else ATLASES[atlas].scale


def _drawings(content):
    for atlas in (*ATLASES, *LOOSE_PICTURES):
        folder = content / "art" / atlas
        for path in sorted(folder.rglob("*.svg")):
            yield atlas, path, path.stem, path.read_text(encoding="utf-8")
        for script, (name, svg) in scripts.collect(content, folder, "pictures"):
            yield atlas, script, name, svg


def _render(cache, source, name, svg, scale):
    def make(png):
        run_tool(f"{source} ({name})", ["rsvg-convert", "--zoom", scale, "--output", png], svg.encode())
        with Image.open(png) as image:
            if image.convert("RGBA").getchannel("A").getbbox() is None:
                raise ContentError(source, f'the picture "{name}" renders empty')
            if softening:
                softened(image, softening).save(png)

    softening = SOFTENING if scale > 1 else 0
    return cache.file(["picture", svg, scale, softening], ".png", make)


def softened(image, radius):
    """Blurred with premultiplied alpha, so that clear pixels do not darken the edges."""
    return image.convert("RGBA").convert("RGBa").filter(ImageFilter.GaussianBlur(radius)).convert("RGBA")
