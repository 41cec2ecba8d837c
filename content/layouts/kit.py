"""The pieces that popups, list rows and the top HUD share.

Game code looks nodes up among the direct children of their parent, so pieces that it never moves as a whole are
lists and not groups. It also lays a hit box of a fixed size over each button: a button's size must not change alone.
"""

from builder.nodes import group, image, nine_slice, text

SCREEN = (768, 1024)
MIDDLE = SCREEN[0] // 2

HEAD_FONT = "CzerwonyNaglowkowy"
BODY_FONT = "PopupText"
BUTTON_FONT = "ZielonyButton"
BLUE_BUTTON_FONT = "NiebieskiButtony"
BLUE_TEXT_FONT = "TekstNaBlekinym"
BEST_SCORE_FONT = "ZoltyScore"
SCORE_FONT = "BlekitnyScoreNaPopupieKoncaGry"
BODY_COLOUR = "$wood_deep"

PANEL_WIDTH = 640
STITCH = 20


def popup(*children):
    return group("", *children, size=SCREEN)


def panel(top, height, width=PANEL_WIDTH, texture="ui_panel"):
    if width % STITCH or height % STITCH:
        raise ValueError(f"a panel of {width} x {height} would break its seam: use multiples of {STITCH}")
    return nine_slice(texture, 60, tiled=True, at=(MIDDLE - width / 2, top), size=(width, height))


def titled_panel(title, top, height, width=PANEL_WIDTH, crest=True):
    """A panel under a ribbon that holds "headText". Its free space begins 70 below `top`."""
    return [
        [image("ui_crest", center=(MIDDLE, top - 86))] if crest else [],
        panel(top, height, width),
        image("ui_ribbon", center=(MIDDLE, top + 14)),
        text("headText", title, HEAD_FONT, 48, center=(MIDDLE, top), size=(470, 68)),
    ]


def close_button(top):
    """Pinned to the ribbon's right tail."""
    return group("closeButton", image("ui_close"), center=(MIDDLE + 322, top - 4))


def scene(illustration, top, window="ui_scene_day"):
    """A window onto the ground, 250 high."""
    return [image(texture, at=(MIDDLE - 270, top)) for texture in (window, illustration)]


def well(texture="ui_well", **box):
    return nine_slice(texture, 28, **box)


def body(name, words, y, height=90, font_size=30, width=530):
    return text(name, words, BODY_FONT, font_size, color=BODY_COLOUR, center=(MIDDLE, y), size=(width, height))


def button(name, label, size, colour="green", icon=None, coin=False, font=None, font_size=38, **place):
    """A group with a "label". `icon` is a node that goes before the label; `coin` puts a coin after it."""
    width, height = size
    left = 92 if icon else 26 if coin else 16
    right = 84 if coin else 26 if icon else 16
    face = (height - 8) / 2
    line = round(font_size * 1.3)
    if icon:
        icon.center = (52, face)
    font = font or (BLUE_BUTTON_FONT if colour == "blue" else BUTTON_FONT)
    return group(
        name,
        nine_slice(f"ui_button_{colour}", (44, 32, 44, 36), size=size),
        [icon] if icon else [],
        [image("ui_coin", scale=0.7, center=(width - 50, face + 1))] if coin else [],
        # The box is one line high, so that a long label shrinks and does not wrap.
        text("label", label, font, font_size, at=(left, face - line / 2), size=(width - left - right, line)),
        size=size,
        **place,
    )


def ok_button(label, y, x=MIDDLE):
    return button("okButton", label, (250, 96), font_size=44, center=(x, y))


def social_button(label, **place):
    return button("fbButton", label, (380, 96), "blue", icon=image("ui_friends"), font_size=34, **place)


def purse(name, y):
    """The player's coins, in the text `name`."""
    return [
        nine_slice("ui_counter", (34, 31, 34, 31), center=(MIDDLE + 10, y), size=(190, 64)),
        image("ui_coin", center=(MIDDLE - 74, y + 1)),
        text(name, "100", BODY_FONT, 34, color=BODY_COLOUR, center=(MIDDLE + 28, y + 2), size=(124, 48)),
    ]


def portrait(frame_name, x, y, margin):
    """A frame in which the game puts a friend's picture `margin` from the corner, and the "generic" face over it."""
    return [
        group(frame_name, image("ui_portrait_frame", at=(margin - 10, margin - 10)), at=(x, y)),
        group("generic", image("ui_portrait"), at=(x + margin, y + margin)),
    ]
