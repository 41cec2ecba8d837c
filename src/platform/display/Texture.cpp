/*
 * Textures here are views onto a shared sheet. region() makes a further view of the same sheet
 * without copying pixels, adding its offset to its parent's so that regions can nest. sheetArea()
 * turns the units of a view into fractions of the sheet.
 */
#include "platform/display/Texture.h"

namespace platform {

Texture::Texture(TextureSheetPtr sheet, double scale)
    : _sheet(std::move(sheet)),
      _scale(scale),
      _size{_sheet->width / scale, _sheet->height / scale},
      _content{0, 0, _size.x, _size.y} {}

TexturePtr Texture::fromBitmap(Bitmap bitmap, double scale) {
    // Both are read before the call below, where the capture moves the bitmap and arguments have
    // no fixed order of evaluation.
    const int width = bitmap.width;
    const int height = bitmap.height;
    return fromSource(
        width, height, [kept = std::move(bitmap)] { return kept; }, scale);
}

TexturePtr Texture::fromSource(int pixelWidth, int pixelHeight, std::function<Bitmap()> fetch, double scale) {
    return create<Texture>(std::make_shared<TextureSheet>(TextureSheet{pixelWidth, pixelHeight, std::move(fetch)}),
                           scale);
}

TexturePtr Texture::region(const Rect& area, std::optional<Rect> frame) const {
    const Rect full = frame.value_or(Rect{0, 0, area.width, area.height});
    // With area (10, 20, 30, 40) and frame (-2, -3, 36, 48) the corner is (8, 17), so the content
    // lies at (2, 3) in a 36 by 48 picture.
    const Point corner{area.x + full.x, area.y + full.y};
    const Rect content = _content.intersected(area);

    auto part = create<Texture>(_sheet, _scale);
    part->_size = {full.width, full.height};
    part->_content = {content.x - corner.x, content.y - corner.y, content.width, content.height};
    part->_origin = _origin + corner;
    return part;
}

Rect Texture::sheetArea() const {
    const double across = _scale / _sheet->width;
    const double down = _scale / _sheet->height;
    return {(_origin.x + _content.x) * across, (_origin.y + _content.y) * down, _content.width * across,
            _content.height * down};
}

} // namespace platform
