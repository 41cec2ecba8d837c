#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/display/Bitmap.h"

#include <optional>

namespace platform {

class DrawList;

/// The pixels behind one or more textures. A sheet never changes, so a renderer uploads or draws it once.
struct TextureSheet {
    int width = 0;
    int height = 0;
    /// The pixels come from one of these two.
    std::function<Bitmap()> fetch;
    std::shared_ptr<const DrawList> drawing;
};

using TextureSheetPtr = std::shared_ptr<const TextureSheet>;

/// A picture, or a region of one, measured in logical units: its pixels divided by its scale.
/// The pixels stay for as long as any texture shows them.
class Texture : public virtual Object {
public:
    Texture(TextureSheetPtr sheet, double scale);

    static std::shared_ptr<Texture> fromBitmap(Bitmap bitmap, double scale = 1);
    /// A picture of known size whose pixels are fetched only when a renderer needs them, and not kept afterwards.
    static std::shared_ptr<Texture> fromSource(int pixelWidth, int pixelHeight, std::function<Bitmap()> fetch,
                                               double scale = 1);

    /// A part of this texture, in its units. A frame gives a trimmed picture its full size back: its x and y are
    /// those of the full picture's corner, seen from the region's.
    std::shared_ptr<Texture> region(const Rect& area, std::optional<Rect> frame = std::nullopt) const;

    /// The size with the frame.
    double width() const { return _size.x; }
    double height() const { return _size.y; }
    double scale() const { return _scale; }

    const TextureSheetPtr& sheet() const { return _sheet; }
    /// The part of the texture that has pixels: all of it, unless it was trimmed.
    const Rect& content() const { return _content; }
    /// Where that part lies on the sheet, which runs from 0 to 1 both ways.
    Rect sheetArea() const;

protected:
    void replaceSheet(TextureSheetPtr sheet) { _sheet = std::move(sheet); }

private:
    TextureSheetPtr _sheet;
    double _scale;
    Point _size;
    Rect _content;
    /// The texture's top left corner on the sheet, in units.
    Point _origin;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace platform
