/*
 * Shows text through a layout that is built when first needed and then reused. Changes to text,
 * font, size, box or scaling discard the layout; colour and alignment are applied while drawing
 * and leave it alone. Both measuring and drawing go through layout() and lineOrigin(), so they
 * agree on where the lines stand.
 */
#include "platform/display/TextField.h"

#include "platform/display/Painter.h"
#include "platform/display/TextLayout.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double SMALLEST_FONT_SIZE = 4;

} // namespace

TextField::TextField(double width, double height, std::string_view text, std::string_view fontName, double fontSize,
                     Color color)
    : _box{0, 0, width, height}, _text(text), _fontName(fontName), _fontSize(fontSize), _color(color) {}

void TextField::setText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    _layout = nullptr;
}

void TextField::setFontName(std::string_view name) {
    _fontName = name;
    // Dropped along with the layout, so that the next use looks up the new name.
    _font = nullptr;
    _layout = nullptr;
}

void TextField::setFontSize(double size) {
    _fontSize = size;
    _layout = nullptr;
}

void TextField::setAutoScale(bool autoScale) {
    _autoScale = autoScale;
    _layout = nullptr;
}

Rect TextField::textBounds() const {
    const TextLayout& text = layout();
    double widest = 0;
    // All lines share one alignment, so the origin of the widest also bounds the shorter ones.
    for (const auto& line : text.lines())
        widest = std::max(widest, line.width);
    const Point origin = lineOrigin(text, widest);
    return {origin.x, origin.y, widest, text.height()};
}

void TextField::setWidth(double width) {
    if (std::exchange(_box.width, width) != width)
        _layout = nullptr;
}

void TextField::setHeight(double height) {
    if (std::exchange(_box.height, height) != height)
        _layout = nullptr;
}

void TextField::draw(Painter& painter) const {
    const TextLayout& text = layout();
    double top = 0;
    // Counts on across lines, so glyphColor() sees one running number for the whole text.
    int glyph = 0;
    for (const auto& line : text.lines()) {
        const Point origin = lineOrigin(text, line.width) + Point{0, top};
        for (const auto& [texture, area] : line.glyphs)
            painter.drawTexture(*texture, {origin.x + area.x, origin.y + area.y, area.width, area.height},
                                glyphColor(glyph++));
        top += text.lineHeight();
    }
}

const TextLayout& TextField::layout() const {
    // The search is repeated at each use until the font turns up; a layout made without it is then
    // thrown away.
    if (!_font) {
        _font = BitmapFont::find(_fontName);
        if (_font)
            _layout = nullptr;
    }
    // Runs only without a layout and tries sizes one unit apart. With scaling, 12 goes on to 11,
    // 10 and so on down to 4, and 5.5 ends at 3.5. The last attempt is kept even if it does not
    // fit; without scaling, that is the first.
    for (double size = _fontSize; !_layout; --size) {
        TextLayout attempt(_text, _font, size, _box.width);
        // A broken word counts as not fitting even when the height would do.
        const bool fits = !attempt.breaksWords() && attempt.height() <= _box.height;
        if (fits || !_autoScale || !(size > SMALLEST_FONT_SIZE))
            _layout = std::make_shared<TextLayout>(std::move(attempt));
    }
    return *_layout;
}

// The height is that of the whole text, so every line gets the same y and draw() adds the line's
// own offset. Spare room may be negative: a centred line of 120 in a box of 100 starts at -10.
Point TextField::lineOrigin(const TextLayout& layout, double lineWidth) const {
    return {(_box.width - lineWidth) * leadingShare(_hAlign), (_box.height - layout.height()) * leadingShare(_vAlign)};
}

} // namespace platform
