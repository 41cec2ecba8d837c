/*
 * Colours glyphs by number, although the range is given in bytes of text(), so both ends are
 * converted by counting the glyphs before them.
 */
#include "minigames/tutorial/CustomTextField.h"

#include <algorithm>

namespace minigames {
namespace {

// In UTF-8 a continuation byte has the form 10xxxxxx, so "é" (c3 a9) counts once; spaces and
// control characters draw no glyph.
bool startsGlyph(unsigned char byte) {
    const bool continuesCharacter = (byte & 0xc0) == 0x80;
    return byte > ' ' && !continuesCharacter;
}

} // namespace

void CustomTextField::setTextColor(platform::Color color, int startIndex, int endIndex) {
    _rangeColor = color;
    _startIndex = startIndex;
    _endIndex = endIndex;
}

platform::Color CustomTextField::glyphColor(int glyph) const {
    const bool inRange = _startIndex >= 0 && glyph >= glyphsBefore(_startIndex) && glyph < glyphsBefore(_endIndex);
    return inRange ? _rangeColor : color();
}

int CustomTextField::glyphsBefore(int index) const {
    const auto head = std::string_view(text()).substr(0, static_cast<std::size_t>(std::max(index, 0)));
    return static_cast<int>(std::ranges::count_if(head, startsGlyph));
}

} // namespace minigames
