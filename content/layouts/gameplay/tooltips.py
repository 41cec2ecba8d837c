"""What each power-up does, shown while the player holds it for the first time."""

from builder.nodes import group, image, text
from parts import scoreboard

TOOLTIPS = {
    "skill-LongAcrossBanner": ("Mexican-Wave", "Mexican wave will get rid of entire \rrow of items"),
    "skill-LongBalloon": ("Red-Carpet", "Carpet will destroy the entire \rcolumn of items"),
    "skill-ovenMitt": ("Swapper", "Select any two items from the board\rand swap them freely"),
    "skill-Horn": ("Air-Horn", "Air Horn can remove one selected \ritem from the board"),
    "skill-DestroyBalloon": ("Balloon", "Balloon works like a bomb, \rdestroying a cluster of items"),
    "skill-ClownCostume": ("Clown-Costume", "Use the clown to destroy all items \rof the same color"),
}


def layouts():
    left, top = scoreboard.TOOLTIP
    icon_x, icon_y = scoreboard.TOOLTIP_ICON
    for skill, (icon, description) in TOOLTIPS.items():
        yield skill, group(
            "",
            image("hud_tooltip", at=(-left, -top)),
            image(f"{icon}_big", center=(icon_x - left, icon_y - top), size=(116, 116)),
            text("description", description, "PopupText", 32, at=(24, 128), size=(612, 92), color="$wood_deep"),
            size=(656, 250),
        )
