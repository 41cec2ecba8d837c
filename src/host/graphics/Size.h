#pragma once

#include <string_view>

namespace host {

/// A width and a height in whole pixels, or in the window system's points.
struct Size {
    /// Reads the "WxH" of a --size option. Throws std::invalid_argument with one line that says what is wrong.
    static Size parse(std::string_view text);

    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

} // namespace host
