"""Turns the level sources of content/levels into the level files of the game."""

from ..documents import parse_toml
from ..errors import ContentError
from .export import to_xml
from .model import LevelError, parse
from .rules import faults


def build(context, texture_names):
    for source in sorted(context.content.glob("levels/*.toml")):
        try:
            level = parse(parse_toml(source, source.read_text(encoding="utf-8")))
        except LevelError as error:
            raise ContentError(source, error) from None
        found = list(faults(level, texture_names))
        if found:
            raise ContentError(source, "; ".join(found))
        context.write(f"assets/levels/{source.stem}.xml", to_xml(level, source.stem))
