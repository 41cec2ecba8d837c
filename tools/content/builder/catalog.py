"""Where the game expects each kind of asset."""

from typing import NamedTuple


class Atlas(NamedTuple):
    folder: str
    scale: int = 1
    # Its shared sheet is a page too, since decoding that much PNG would hold up every change to its scene.
    all_pages: bool = False


ATLASES = {
    "fonts": Atlas("fonts"),
    "splash": Atlas("splash"),
    "common": Atlas("common", all_pages=True),
    "atlas": Atlas("map"),
    "map_1": Atlas("map"),
    "map_2": Atlas("map"),
    "gameStage": Atlas("gameplay"),
    "gameplay": Atlas("gameplay", scale=2, all_pages=True),
}

# Each picture of these art folders stays a file of its own: the preloader's are shown before any atlas has loaded,
# and the sandbox serves its own as if they came from the web.
LOOSE_PICTURES = ("preloader", "sandbox")

# The atlases that are certain to be loaded while the layouts of each folder are in use.
_ALWAYS_LOADED = ("fonts", "splash", "common")
LAYOUT_ATLASES = {
    "popup": _ALWAYS_LOADED,
    "topHud": _ALWAYS_LOADED,
    "initScene": _ALWAYS_LOADED,
    "map": _ALWAYS_LOADED + ("atlas", "map_1", "map_2"),
    "gameplay": _ALWAYS_LOADED + ("gameStage", "gameplay"),
}

# The atlas that holds each font's glyphs. The descriptor goes into the same folder.
FONT_ATLASES = {
    "BlekitnyScoreNaPopupieKoncaGry": "fonts",
    "CzerwonyNaglowkowy": "fonts",
    "IloscCoinsow": "fonts",
    "MapLevelFont": "fonts",
    "NiebieskiButtony": "fonts",
    "PopupText": "fonts",
    "TekstNaBlekinym": "fonts",
    "ZielonyButton": "fonts",
    "ZoltyScore": "fonts",
    "rundschriftMAP": "atlas",
    "gameplayFont": "gameStage",
    "FallbackFont": "preloader",
}
