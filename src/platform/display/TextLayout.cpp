/*
 * Decodes UTF-8, splits it into paragraphs at line ends, and breaks each paragraph into lines no
 * wider than the limit where it can. countFitting() measures how much fits, addParagraph() picks
 * the break, and addLine() places the glyphs. Measuring and placing must advance the pen alike, or
 * lines would not match their measure. Pen positions are in units of the font size until they are
 * multiplied by it.
 */
#include "platform/display/TextLayout.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

constexpr char32_t UNKNOWN = U'?';
/// A text whose box was made to its measure must fit it, whatever the rounding.
constexpr double WIDTH_TOLERANCE = 1e-6;

/// Takes one character off the front of UTF-8 text.
char32_t takeCharacter(std::string_view& text) {
    // Needs text that is not empty.
    const auto takeByte = [&text] { return static_cast<unsigned char>(std::exchange(text, text.substr(1)).front()); };
    const unsigned char lead = takeByte();
    // The leading one bits of the first byte give the length: none for a single byte, two to four
    // for longer characters. A count of one marks a continuation byte, which cannot start a
    // character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return UNKNOWN;
    // Keeps the payload bits of the lead byte. For C3 A9 the length is 2, the lead leaves 3, and 3
    // * 64 + 41 makes 233, which is é.
    char32_t character = lead & (0x7fU >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that does not belong is left in the text, so the next call can read it as a
        // character of its own.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return UNKNOWN;
        character = character << 6 | (takeByte() & 0x3fU);
    }
    return character;
}

std::vector<std::u32string> paragraphsOf(std::string_view text) {
    std::vector<std::u32string> paragraphs(1);
    while (!text.empty()) {
        // Drops the first half of the pair, so that it counts as one line end.
        if (text.starts_with("\r\n"))
            text.remove_prefix(1);
        const char32_t character = takeCharacter(text);
        if (character == U'\n' || character == U'\r')
            paragraphs.emplace_back();
        else
            paragraphs.back() += character == U'\t' ? U' ' : character;
    }
    return paragraphs;
}

} // namespace

// The fallback is set first, as its declaration comes first, and the font's initialiser relies on
// that.
TextLayout::TextLayout(std::string_view text, std::shared_ptr<const BitmapFont> font, double fontSize, double maxWidth)
    : _fallback(BitmapFont::find(BitmapFont::FALLBACK)),
      _font(font ? std::move(font) : _fallback),
      _fontSize(fontSize),
      _maxWidth(maxWidth) {
    if (!_font || text.empty())
        return;
    for (const auto& paragraph : paragraphsOf(text))
        addParagraph(paragraph);
}

void TextLayout::addParagraph(std::u32string_view paragraph) {
    // Runs at least once, so an empty paragraph still yields a blank line.
    do {
        std::size_t end = countFitting(paragraph);
        if (end < paragraph.size()) {
            // The search includes the first character that did not fit, so a word that ends
            // exactly there stays whole. If four characters of "ab cd" fit, the space at 2 is
            // found, and the lines are "ab" and "cd".
            const std::size_t space = paragraph.rfind(U' ', end);
            // A break at a leading space would only produce an empty line.
            if (space != std::u32string_view::npos && space > 0) {
                end = space;
            } else {
                // Takes one character even if none fits, or the loop would never end.
                end = std::max<std::size_t>(end, 1);
                _breaksWords = true;
            }
        }
        addLine(paragraph.substr(0, end));
        // Spaces at the break belong to neither line. When only spaces remain, the search finds
        // nothing and the paragraph is used up.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', end), paragraph.size()));
    } while (!paragraph.empty());
}

// Returns the index of the first character that crosses the limit, or the full length. Characters
// without any glyph take no room.
std::size_t TextLayout::countFitting(std::u32string_view characters) const {
    double pen = 0;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        if (const auto* glyph = glyphFor(characters[index]))
            pen += kerningBefore(characters, index) + glyph->advance;
        if (pen * _fontSize > _maxWidth + WIDTH_TOLERANCE)
            return index;
    }
    return characters.size();
}

void TextLayout::addLine(std::u32string_view characters) {
    Line& line = _lines.emplace_back();
    double pen = 0;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const auto* glyph = glyphFor(characters[index]);
        if (!glyph)
            continue;
        pen += kerningBefore(characters, index);
        if (characters[index] != U' ') {
            const Matrix placement{.a = _fontSize, .d = _fontSize, .tx = pen * _fontSize};
            line.glyphs.push_back({glyph->texture.get(), placement.apply(glyph->area)});
            // Set only by visible characters, so trailing spaces do not shift aligned text. With
            // advances of 0.5 at size 20, "a b " is 30 wide, not 40.
            line.width = (pen + glyph->advance) * _fontSize;
        }
        pen += glyph->advance;
    }
}

// Pairs are looked up in the main font, even where a glyph comes from the fallback.
double TextLayout::kerningBefore(std::u32string_view characters, std::size_t index) const {
    return index > 0 ? _font->kerning(characters[index - 1], characters[index]) : 0;
}

// Tries the font, then the fallback, then the font's own question mark. The result is null if that
// is missing too, and callers must check.
const BitmapFont::Glyph* TextLayout::glyphFor(char32_t character) const {
    const auto* glyph = _font->glyph(character);
    if (!glyph && _fallback)
        glyph = _fallback->glyph(character);
    return glyph ? glyph : _font->glyph(UNKNOWN);
}

} // namespace platform
