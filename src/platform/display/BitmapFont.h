#pragma once

#include "platform/core/Xml.h"
#include "platform/display/Texture.h"

#include <functional>
#include <unordered_map>

namespace platform {

/// Glyphs cut from one texture, as an XML font descriptor lays them out.
class BitmapFont {
public:
    /// All measures of a font are for a font size of 1.
    struct Glyph {
        TexturePtr texture;
        /// Seen from the pen, which runs along the top of the line.
        Rect area;
        double advance = 0;
    };

    /// The font registered under this name stands in for unknown fonts and glyphs.
    static constexpr std::string_view FALLBACK = "FallbackFont";

    BitmapFont(const TexturePtr& texture, const XmlElement& descriptor);

    /// Makes a font available to text fields; it replaces an earlier one of that name.
    static void registerFont(std::string_view name, std::shared_ptr<const BitmapFont> font);
    /// The same for a font that is made when it is first asked for, since a descriptor takes long to read and a
    /// screen shows few of the fonts. A maker that gives null leaves the name unknown.
    static void registerFont(std::string_view name, std::function<std::shared_ptr<const BitmapFont>()> make);
    static void unregisterFont(std::string_view name);
    /// Null for an unknown name.
    static std::shared_ptr<const BitmapFont> find(std::string_view name);

    /// Null for a character that the font lacks.
    const Glyph* glyph(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;
    double lineHeight() const { return _lineHeight; }

private:
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
    double _lineHeight = 1;
};

} // namespace platform
