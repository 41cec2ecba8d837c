#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha), with premultiplied alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace platform
