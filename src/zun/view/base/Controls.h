#pragma once

#include "platform/display/Image.h"
#include "platform/ui/Button.h"

/// What screens, popups and list rows do to the parts of their layouts to bring them to life.
namespace zun::Controls {

/// Adds a transparent button, named "button", on top of a group, which then gives under the finger.
platform::ButtonPtr layButtonOver(platform::Sprite& group, double width, double height);
/// A button as large as the group.
platform::ButtonPtr layButtonOver(platform::Sprite& group);

/// Greys a group and lets no touch reach its button, or undoes both.
void setGreyedOut(platform::Sprite& group, bool greyedOut);

/// Puts a person's picture into its frame, at the size of the placeholder, which it hides.
platform::ImagePtr showPortrait(platform::Sprite& frame, platform::Point position, const platform::TexturePtr& texture,
                                platform::DisplayObject& placeholder);

/// An untouchable text in another font, with the field's name, box, size, colour and alignment. It has no parent yet.
platform::TextFieldPtr textLike(const platform::TextField& field, std::string_view fontName, std::string_view text);
/// Disposes the field and adds such a text on top of the given parent.
platform::TextFieldPtr replaceText(platform::TextField& field, std::string_view fontName, std::string_view text,
                                   platform::Sprite& parent);

} // namespace zun::Controls
