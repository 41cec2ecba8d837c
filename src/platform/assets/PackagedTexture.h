#pragma once

#include "platform/display/Texture.h"

#include <string_view>

namespace platform {

/// The texture of a packaged PNG file, at once; null when the file is missing or no PNG.
/// Only its size is read now: the pixels are decoded when they are first drawn.
TexturePtr packagedTexture(std::string_view path, double scale = 1);

} // namespace platform
