#pragma once

#include "platform/assets/ImageDecoder.h"

#include <filesystem>

namespace host {

class GlWindow;

/// Decodes pictures with SDL_image.
class SdlImageDecoder : public platform::ImageDecoder {
public:
    std::optional<platform::Bitmap> decode(std::string_view bytes) const override;
};

/// Does nothing when the bytes are not a picture.
void setWindowIcon(GlWindow& window, std::string_view bytes);

/// Writes an opaque bitmap as a PNG file; throws when it cannot.
void savePng(const platform::Bitmap& bitmap, const std::filesystem::path& path);

} // namespace host
