"""Holds what was built against content/asset_list.json, from which the game loads."""

from .catalog import ATLASES, FONT_ATLASES, LOOSE_PICTURES
from .documents import read_json
from .errors import ContentError

# The game opens these by itself.
_UNLISTED = (
    "descriptions.json",
    "assets/icon.png",
    "assets/langs/",
    *(f"assets/{folder}/" for folder in LOOSE_PICTURES),
    *(f"assets/{atlas.folder}/pages/" for atlas in ATLASES.values()),
    *(f"assets/fonts/{font}.fnt" for font in FONT_ATLASES),
)


def check(context):
    source = context.content / "asset_list.json"
    listed = {path.removeprefix("./") for scene in read_json(source)["scenes"] for path in scene["assets"]}
    unlisted = sorted(name for name in context.outputs - listed if not name.startswith(_UNLISTED))
    if unlisted:
        raise ContentError(source, f"does not list {', '.join(unlisted)}")
    missing = sorted(listed - context.outputs)
    if missing:
        raise ContentError(source, f"lists {', '.join(missing)}, which nothing makes")
