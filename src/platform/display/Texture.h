#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/display/Bitmap.h"

#include <optional>

namespace platform {

/// A picture, or a region of one, measured in logical units: its pixels divided by its scale.
/// The pixels stay for as long as any texture shows them.
class Texture : public virtual Object {
public:
    static std::shared_ptr<Texture> fromBitmap(Bitmap bitmap, double scale = 1);
    /// A picture of known size whose pixels are fetched only when a renderer needs them, and not kept afterwards.
    static std::shared_ptr<Texture> fromSource(int pixelWidth, int pixelHeight, std::function<Bitmap()> fetch,
                                               double scale = 1);

    /// A part of this texture, in its units. A frame gives a trimmed picture its full size back: its x and y are
    /// those of the full picture's corner, seen from the region's.
    std::shared_ptr<Texture> region(const Rect& area, std::optional<Rect> frame = std::nullopt) const;

    /// The size with the frame.
    double width() const;
    double height() const;
    double scale() const;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace platform
