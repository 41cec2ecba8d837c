#pragma once

#include "platform/display/Color.h"
#include "platform/display/DisplayObject.h"

namespace platform {

class BitmapFont;
class TextLayout;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// The share of the spare room that goes before aligned content: none, half or all of it.
template <class Align>
double leadingShare(Align align) {
    if (align == Align{})
        return 0;
    return align == Align::Center ? 0.5 : 1;
}

/// UTF-8 text in a bitmap font, wrapped and aligned (at first centred) in a box. An unknown font or glyph falls back.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string_view text, std::string_view fontName = {}, double fontSize = 12,
              Color color = WHITE);

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    const std::string& fontName() const { return _fontName; }
    void setFontName(std::string_view name);
    double fontSize() const { return _fontSize; }
    void setFontSize(double size);
    /// Tints the glyphs: white leaves them as they were drawn.
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    HAlign hAlign() const { return _hAlign; }
    void setHAlign(HAlign align) { _hAlign = align; }
    VAlign vAlign() const { return _vAlign; }
    void setVAlign(VAlign align) { _vAlign = align; }
    /// Shrinks the text until it fits the box; off at first.
    void setAutoScale(bool autoScale);

    /// The area that the glyphs cover, in the field's own space.
    Rect textBounds() const;

    void setWidth(double width) override;
    void setHeight(double height) override;
    Rect localBounds() const override { return _box; }
    void draw(Painter& painter) const override;

protected:
    /// The tint of one glyph. Glyphs are counted from 0, and white space has none.
    virtual Color glyphColor([[maybe_unused]] int glyph) const { return _color; }

private:
    const TextLayout& layout() const;
    Point lineOrigin(const TextLayout& layout, double lineWidth) const;

    Rect _box;
    std::string _text;
    std::string _fontName;
    double _fontSize;
    Color _color;
    HAlign _hAlign = HAlign::Center;
    VAlign _vAlign = VAlign::Center;
    bool _autoScale = false;
    /// Once found, the named font is kept, so the text outlives the unloading of its asset set.
    mutable std::shared_ptr<const BitmapFont> _font;
    mutable std::shared_ptr<const TextLayout> _layout;
};

using TextFieldPtr = std::shared_ptr<TextField>;

} // namespace platform
