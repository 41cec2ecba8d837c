/*
 * Shared helpers that turn the plain groups and fields of a layout into working parts. Whatever
 * they create is added to a group the caller passes in, and the returned pointer serves for
 * listeners or later changes; textLike() alone leaves its result without a parent.
 */
#include "zun/view/base/Controls.h"

#include "platform/display/ColorMatrixFilter.h"

using namespace platform;

namespace zun::Controls {

ButtonPtr layButtonOver(Sprite& group, double width, double height) {
    auto button = create<Button>();
    button->setName("button");
    button->setSize(width, height);
    button->setFace(group);
    // Keeps a group that arranges its children from giving the button a place of its own.
    button->includeInLayout = false;
    group.addChild(button);
    return button;
}

ButtonPtr layButtonOver(Sprite& group) {
    const Rect box = group.localBounds();
    return layButtonOver(group, box.width, box.height);
}

void setGreyedOut(Sprite& group, bool greyedOut) {
    // Undoing clears whatever filter the group has, not just the grey one.
    group.setFilter(greyedOut ? ColorMatrixFilter::greyscale() : nullptr);
    group.setTouchable(!greyedOut);
}

ImagePtr showPortrait(Sprite& frame, Point position, const TexturePtr& texture, DisplayObject& placeholder) {
    auto picture = frame.add<Image>(texture);
    picture->setPosition(position);
    // A 200 by 200 texture over an 80 by 80 placeholder comes out 80 by 80.
    picture->setSize(placeholder.width(), placeholder.height());
    placeholder.setVisible(false);
    return picture;
}

TextFieldPtr textLike(const TextField& field, std::string_view fontName, std::string_view text) {
    auto copy = create<TextField>(field.width(), field.height(), text, fontName, field.fontSize(), field.color());
    copy->setName(field.name());
    copy->setPosition(field.position());
    copy->setHAlign(field.hAlign());
    copy->setAutoScale(true);
    copy->setTouchable(false);
    return copy;
}

// The text may be a view into the field's own text, as addGreenButton() passes it, so the copy is
// made before the field is disposed. The position is copied unchanged, so the parent must share
// the coordinates of the field's old parent.
TextFieldPtr replaceText(TextField& field, std::string_view fontName, std::string_view text, Sprite& parent) {
    auto replacement = textLike(field, fontName, text);
    parent.addChild(replacement);
    field.removeFromParent(true);
    return replacement;
}

} // namespace zun::Controls
