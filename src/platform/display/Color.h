#pragma once

#include <cstdint>

namespace platform {

/// A colour as 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xffffff;
inline constexpr Color BLACK = 0x000000;

} // namespace platform
