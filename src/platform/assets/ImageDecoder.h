#pragma once

#include "platform/core/Singletons.h"
#include "platform/display/Bitmap.h"

#include <optional>
#include <string_view>

namespace platform {

/// Turns the bytes of a picture file into pixels. The host installs it.
class ImageDecoder {
public:
    static ImageDecoder& instance() { return Singletons::require<ImageDecoder>(); }

    virtual ~ImageDecoder() = default;

    /// Nothing when the bytes are not a PNG or JPEG picture.
    virtual std::optional<Bitmap> decode(std::string_view bytes) const = 0;
};

} // namespace platform
