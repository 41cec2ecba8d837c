"""Passes on the JSON files that the game reads as they were written."""

import json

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


def _publish(context, path, output):
    read_json(path)
    context.copy(output, path)
