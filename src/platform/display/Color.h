#pragma once

#include <cstdint>

namespace platform {

/// A colour as 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xffffff;
inline constexpr Color BLACK = 0x000000;

/// A colour as four components from 0 to 1.
struct Rgba {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    static constexpr Rgba fromRgb(Color color, double alpha = 1) {
        return {(color >> 16 & 0xff) / 255.0, (color >> 8 & 0xff) / 255.0, (color & 0xff) / 255.0, alpha};
    }
    static constexpr Rgba fromArgb(std::uint32_t word) { return fromRgb(word, (word >> 24) / 255.0); }

    constexpr Rgba premultiplied() const { return {red * alpha, green * alpha, blue * alpha, alpha}; }

    bool operator==(const Rgba&) const = default;
};

} // namespace platform
