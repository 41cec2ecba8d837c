#pragma once

#include "platform/display/BitmapFont.h"

#include <string_view>

namespace platform {

/// A font of glyphs already at hand, laid out by a descriptor that the package holds. Null when the glyphs are missing
/// or the descriptor cannot be read.
std::shared_ptr<const BitmapFont> packagedFont(const TexturePtr& glyphs, std::string_view descriptorPath);

} // namespace platform
