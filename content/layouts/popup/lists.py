"""The popups that hold a scrolling list, and their rows."""

from builder.nodes import group, image, nine_slice, text
from layouts.kit import (
    BLUE_BUTTON_FONT,
    BODY_COLOUR,
    BODY_FONT,
    HEAD_FONT,
    MIDDLE,
    button,
    close_button,
    popup,
    portrait,
    titled_panel,
    well,
)

PANEL_WIDTH = 760
LIST_WIDTH = 680
ROW_WIDTH = 654  # The rest of the list is for its scroll bar.


def _list_popup(title, top, list_height, footer):
    """`footer(y)` gives what stands below the list."""
    height = (list_height + 260) // 20 * 20
    list_top = top + 86
    return popup(
        titled_panel(title, top, height, PANEL_WIDTH),
        well("ui_well_sky", center=(MIDDLE, list_top + list_height / 2), size=(LIST_WIDTH + 12, list_height + 20)),
        group("slotContainer", at=(MIDDLE - LIST_WIDTH / 2, list_top), size=(LIST_WIDTH, list_height)),
        footer((list_top + list_height + top + height - 16) / 2),
        close_button(top),
    )


def _tick_box(center):
    """The game shows and hides "checkbox"."""
    return [image("ui_tick_box", center=center), group("checkbox", image("ui_tick"), center=center)]


def _friend_picker(title):
    top = 190

    def footer(y):
        label = text("label", "Select All", BODY_FONT, 26, color=BODY_COLOUR, align="right", at=(0, 26), size=(122, 48))
        return [
            group("lackPicture", image("ui_art_no_mail"), center=(MIDDLE - 10, top + 236)),
            text("lackText", "", BLUE_BUTTON_FONT, 32, center=(MIDDLE - 10, top + 440), size=(580, 140)),
            group("selectAllButton", label, _tick_box((158, 50)), center=(MIDDLE - 150, y), size=(256, 100)),
            button("inviteButton", "SEND", (227, 100), font_size=42, center=(MIDDLE + 150, y)),
        ]

    return _list_popup(title, top, 460, footer)


def _video_button(y):
    return button(
        "videoButton", "Watch video for Free Coin!", (550, 80), icon=image("ui_video"), font_size=30, center=(MIDDLE, y)
    )


def _inbox():
    top = 220

    def footer(y):
        caption = text("caption", "No new messages", BLUE_BUTTON_FONT, 34, at=(0, 262), size=(540, 56))
        return [
            group("noMessages", image("ui_art_no_mail"), caption, center=(MIDDLE - 10, top + 284)),
            button("acceptAllButton", "Accept All", (227, 100), font_size=32, center=(MIDDLE, y)),
        ]

    return _list_popup("Messages", top, 405, footer)


def _row(height, *children):
    return group(
        "", nine_slice("ui_card", 22, at=(4, 0), size=(ROW_WIDTH - 4, height - 2)), *children, size=(ROW_WIDTH, height)
    )


def _row_text(name, words, font_size, **box):
    return text(name, words, BODY_FONT, font_size, color=BODY_COLOUR, align="left", **box)


def _coin_row():
    return _row(
        110,
        image("ui_coin_pile", center=(62, 52)),
        text("coinValue", "3000", HEAD_FONT, 42, align="left", at=(116, 8), size=(300, 54)),
        _row_text("slotText", "Truckload Of Coins", 26, at=(116, 60), size=(330, 36)),
        button("buyButton", "$99.99", (180, 76), font_size=32, center=(ROW_WIDTH - 104, 54)),
    )


def _message_row():
    def caption(name, colour, top):
        return text(name, "Accept", BODY_FONT, 24, color=colour, at=(8, top), size=(94, 38))

    face = nine_slice("ui_button_small", (26, 24, 26, 26), at=(0, 8), size=(110, 58))
    accept = group(
        "acceptButton",
        # The label's font has no outline; a shadow lifts it off the green.
        group("bg", face, caption("shadow", "$green_deep", 16)),
        caption("label", "#ffffff", 14),
        at=(ROW_WIDTH - 120, 0),
        size=(110, 77),
    )
    return _row(
        78,
        portrait("picture", 12, 3, margin=9),
        _row_text(
            "messageText", "Asha sent you a life. You got free life! Return it back.", 21, at=(90, 7), size=(372, 58)
        ),
        image("ui_heart", scale=0.6, center=(ROW_WIDTH - 152, 38)),
        accept,
    )


def _friend_row(token):
    return _row(
        105,
        _tick_box((54, 52)),
        _row_text("nameText", "Name", 32, at=(104, 22), size=(430, 58)),
        image(token, center=(ROW_WIDTH - 62, 52)),
    )


def layouts():
    # Low enough to leave the coin counter in view, which a video raises while the shop is open.
    yield "buyCoins", _list_popup("Buy Coins", 244, 460, _video_button)
    yield "messages", _inbox()
    yield "sendAskPopup", _friend_picker("Ask for lives")
    yield "sendGiftPopup", _friend_picker("Send Lives")

    yield "coinSlot", _coin_row()
    yield "messagesSlot", _message_row()
    yield "sendAskSlot", _friend_row("ui_envelope")
    yield "sendGiftSlot", _friend_row("ui_heart")
