#pragma once

#include "platform/display/TextField.h"

namespace minigames {

/// A text field that can tint one stretch of its text in a colour of its own.
class CustomTextField : public platform::TextField {
public:
    using TextField::TextField;

    /// Takes positions in text(), of which the end is left out. A negative start tints nothing.
    void setTextColor(platform::Color color, int startIndex = -1, int endIndex = -1);

protected:
    platform::Color glyphColor(int glyph) const override;

private:
    int glyphsBefore(int index) const;

    platform::Color _rangeColor = platform::BLACK;
    int _startIndex = -1;
    int _endIndex = -1;
};

} // namespace minigames
