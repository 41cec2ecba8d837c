"""The palette and the shared SVG definitions that every picture can use."""

import re
from string import Template
from xml.etree import ElementTree

from . import scripts
from .errors import ContentError

SVG = "http://www.w3.org/2000/svg"
ROOT_TAG = re.compile(r"<svg\b[^>]*>")
ID_DEFINITION = re.compile(r"""\sid=["']([^"']+)["']""")
ID_USE = re.compile(r"""(?:url\(|href=["'])#([\w.-]+)""")

ElementTree.register_namespace("", SVG)
ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")


class Parts:
    """The colours and gradients of art/parts/palette.py, and the <defs> of the .svg files beside it."""

    def __init__(self, content):
        folder = content / "art" / "parts"
        palette = scripts.load(content, folder / "palette.py")
        self._colours = palette.COLOURS
        self._styles = ""
        self._definitions = {}
        self._read_definitions(
            palette.__file__, f'<svg xmlns="{SVG}"><defs>{"".join(palette.gradients())}</defs></svg>'
        )
        for path in sorted(folder.glob("*.svg")):
            self._read_definitions(path, path.read_text(encoding="utf-8"))

    def complete(self, source, svg):
        """The picture with the parts that it uses, and no others: editing a part redraws only its users."""
        root = ROOT_TAG.search(svg)
        if not root:
            raise ContentError(source, "is not an SVG picture")
        definitions = f"<defs>{self._styles}{self._needed_by(source, svg + self._styles)}</defs>"
        return self.resolve_colours(source, svg[: root.end()] + definitions + svg[root.end() :])

    def resolve_colours(self, source, text):
        """Replaces each $name by the palette's colour."""
        try:
            return Template(text).substitute(self._colours)
        except (KeyError, ValueError) as error:
            raise ContentError(source, f"names a colour that the palette lacks: {error}") from None

    def _needed_by(self, source, svg):
        known = set(ID_DEFINITION.findall(svg))
        wanted = ID_USE.findall(svg)
        needed = []
        while wanted:
            name = wanted.pop()
            if name in known:
                continue
            if name not in self._definitions:
                raise ContentError(source, f'uses "#{name}", which is defined nowhere')
            definition = self._definitions[name]
            needed.append(definition)
            known.update(ID_DEFINITION.findall(definition))
            wanted += ID_USE.findall(definition)
        return "".join(needed)

    def _read_definitions(self, source, svg):
        try:
            root = ElementTree.fromstring(svg)
        except ElementTree.ParseError as error:
            raise ContentError(source, error) from None
        for element in root.iterfind(f"{{{SVG}}}defs/*"):
            name, markup = element.get("id"), ElementTree.tostring(element, encoding="unicode").strip()
            if name is None:
                self._styles += markup
            elif name in self._definitions:
                raise ContentError(source, f'the part "{name}" is defined twice')
            else:
                self._definitions[name] = markup
