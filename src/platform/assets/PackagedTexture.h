#pragma once

#include "platform/display/Texture.h"

#include <string_view>

namespace platform {

/// The texture of a packaged PNG file, at once; null when the file is missing or no PNG.
/// Only its size is read now: the pixels are decoded when they are first drawn.
TexturePtr packagedTexture(std::string_view path, double scale = 1);

/// The texture of an atlas page: a file with a Bitmap's pixels, packed by Zstandard. It unpacks several times faster
/// than a PNG decodes, fast enough for the frame that first draws it. Null for a size that no picture can have.
TexturePtr packagedPage(std::string_view path, int pixelWidth, int pixelHeight, double scale = 1);

} // namespace platform
