"""Reads JSON and TOML sources, and passes on those that the game takes as they were written."""

import json
import tomllib

from .errors import ContentError


def build(context):
    for path in context.content.glob("descriptions.json"):
        _publish(context, path, path.name)
    for path in sorted(context.content.glob("texts/*.json")):
        _publish(context, path, f"assets/langs/{path.name}")


def read_json(path):
    try:
        return json.loads(path.read_bytes())
    except (OSError, ValueError) as error:
        raise ContentError(path, error) from None


def parse_toml(source, text):
    try:
        return tomllib.loads(text)
    except tomllib.TOMLDecodeError as error:
        raise ContentError(source, error) from None


def _publish(context, path, output):
    read_json(path)
    context.copy(output, path)
