#pragma once

#include "platform/display/Color.h"
#include "platform/display/Texture.h"

#include <string_view>

namespace test {

/// An opaque texture whose pixels have the colours that the function gives them.
platform::TexturePtr paintedTexture(int width, int height, const std::function<platform::Color(int x, int y)>& colorAt);
platform::TexturePtr plainTexture(int width, int height, platform::Color color = platform::WHITE);

/// Registers a font of white blocks. At size 10 its lines are 10 high, and each glyph is 8 wide and advances by 10.
void registerBlockFont(std::string_view name, std::string_view characters = "abcdefghijklmnopqrstuvwxyz ?");

} // namespace test
