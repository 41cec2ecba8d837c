#pragma once

#include "platform/display/BitmapFont.h"

namespace platform {

/// A text broken into lines of glyphs. It breaks at line ends and spaces, and inside a word only when that is wider
/// than a whole line.
class TextLayout {
public:
    struct PlacedGlyph {
        const Texture* texture;
        /// Seen from the top left corner of the line.
        Rect area;
    };

    struct Line {
        std::vector<PlacedGlyph> glyphs;
        double width = 0;
    };

    /// Without a font, and without the fallback font, there are no lines.
    TextLayout(std::string_view text, std::shared_ptr<const BitmapFont> font, double fontSize, double maxWidth);

    const std::vector<Line>& lines() const { return _lines; }
    double lineHeight() const { return _font ? _font->lineHeight() * _fontSize : 0; }
    double height() const { return lineHeight() * static_cast<double>(_lines.size()); }
    bool breaksWords() const { return _breaksWords; }

private:
    void addParagraph(std::u32string_view paragraph);
    std::size_t countFitting(std::u32string_view characters) const;
    void addLine(std::u32string_view characters);
    double kerningBefore(std::u32string_view characters, std::size_t index) const;
    const BitmapFont::Glyph* glyphFor(char32_t character) const;

    std::shared_ptr<const BitmapFont> _fallback;
    std::shared_ptr<const BitmapFont> _font;
    double _fontSize;
    double _maxWidth;
    std::vector<Line> _lines;
    bool _breaksWords = false;
};

} // namespace platform
