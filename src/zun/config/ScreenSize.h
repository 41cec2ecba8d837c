#pragma once

#include <string_view>

/// The logical screen: always 768 units wide, and as high as the proportions of the real one make it.
namespace zun::ScreenSize {

inline constexpr int SCREEN_WIDTH = 768;
/// The height that layouts are drawn for.
inline constexpr int DESIGN_HEIGHT = 1024;

/// Sent on the bus after the screen was resized.
inline constexpr std::string_view LAYOUT_TO_SCREEN_RATIO = "LAYOUT_TO_SCREEN_RATIO";

int screenHeight();

} // namespace zun::ScreenSize
