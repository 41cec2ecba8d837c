"""The order of the steps."""

from . import asset_list, atlases, documents, fonts, layouts, levels, pictures, sounds
from .cache import Cache
from .context import Context
from .parts import Parts


def build(content, out, cache_folder, jobs):
    """Brings `out` up to date with the sources and returns the names of the files that belong there."""
    context = Context(content, out, Cache(cache_folder), jobs)
    parts = Parts(content)

    textures = pictures.render_all(context, parts) + fonts.build(context, parts)
    textures_by_name = pictures.index_by_name(textures)
    atlases.build(context, textures)
    pictures.write_icon(context, parts)
    layouts.build(context, textures_by_name, parts)
    sounds.build(context)
    levels.build(context, textures_by_name)
    documents.build(context)

    asset_list.check(context)
    context.remove_stale_outputs()
    return context.outputs
