"""The game's colours. Pictures write them as $ink, $red, $red_light, $red_dark and $red_deep."""

from typing import NamedTuple


class Ramp(NamedTuple):
    """One material from its lit side to its creases."""

    light: str
    base: str
    dark: str
    deep: str


RAMPS = {
    # The six block colours, also used for buttons and crowds.
    "red": Ramp("#ff8573", "#ee2b34", "#b3122b", "#6e0b24"),
    "orange": Ramp("#ffc069", "#ff8a1c", "#dc5a0a", "#8f3208"),
    "yellow": Ramp("#fffab0", "#ffdf2b", "#f0ab0c", "#a86606"),
    "green": Ramp("#aef56e", "#46c838", "#1c9134", "#0d5a2c"),
    "blue": Ramp("#94e2ff", "#26a5f7", "#1468d4", "#103d91"),
    "purple": Ramp("#e5a6ff", "#ae4df2", "#7826c8", "#461585"),
    # The ground and its furniture.
    "gold": Ramp("#fff0a0", "#ffc42e", "#e68a12", "#99500c"),
    "cream": Ramp("#fffdf4", "#fff1cf", "#ecd09c", "#b98f5a"),
    "leather": Ramp("#e8574c", "#c4262e", "#8f1526", "#570b1e"),
    "wood": Ramp("#f7d49a", "#dba25c", "#a86a32", "#66391c"),
    "grass": Ramp("#a5e24f", "#66c23a", "#3a9a33", "#1f6a30"),
    "pitch": Ramp("#f6e3b0", "#e2c285", "#bb9257", "#7d5a34"),
    "sky": Ramp("#d9f5ff", "#7fd4ff", "#38a6f2", "#1c6fd0"),
    "night": Ramp("#4a6bb8", "#27407f", "#182859", "#0d1535"),
    "steel": Ramp("#ffffff", "#d3deeb", "#8fa1bb", "#4f5f7d"),
    "skin": Ramp("#ffd9ae", "#eeac72", "#c67c48", "#7f4526"),
    "pink": Ramp("#ffc2e0", "#ff66ad", "#d82f86", "#8a1558"),
    "teal": Ramp("#a2f7e6", "#22ccbd", "#0f9199", "#0a5566"),
    # Building stone on the map.
    "brick": Ramp("#f59a72", "#d9603f", "#ad3d2c", "#6f2320"),
    "rose": Ramp("#ffcdb8", "#f7977f", "#dc6a5e", "#963a40"),
    "slate": Ramp("#aab6cc", "#8290ab", "#5f6c88", "#3c455e"),
}

INK = "#2b1736"

COLOURS = {"ink": INK} | {
    name if tone == "base" else f"{name}_{tone}": colour
    for name, ramp in RAMPS.items()
    for tone, colour in ramp._asdict().items()
}


def gradients():
    """Three fills for each ramp: #red-round (a sphere), #red-down (a face) and #red-across (a cylinder)."""
    for name, (light, base, dark, _) in RAMPS.items():
        yield (f'<radialGradient id="{name}-round" cx=".36" cy=".3" r=".78">'
               f'{_stops((0, light), (.42, base), (1, dark))}</radialGradient>')
        yield (f'<linearGradient id="{name}-down" x2="0" y2="1">'
               f'{_stops((0, light), (.42, base), (1, dark))}</linearGradient>')
        yield (f'<linearGradient id="{name}-across">'
               f'{_stops((0, base), (.22, light), (.55, base), (1, dark))}</linearGradient>')


def _stops(*stops):
    return "".join(f'<stop offset="{offset}" stop-color="{colour}"/>' for offset, colour in stops)
