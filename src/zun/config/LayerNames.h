#pragma once

#include <string_view>

/// The layers of the display root, bottom to top.
namespace zun::LayerNames {

inline constexpr std::string_view MAP_LAYER = "mapLayer";
inline constexpr std::string_view MINI_GAME_LAYER = "miniGameLayer";
inline constexpr std::string_view HUD_LAYER = "hudLayer";
inline constexpr std::string_view TUTORIAL_LAYER = "tutorialLayer";
inline constexpr std::string_view POPUP_LAYER = "popupLayer";
inline constexpr std::string_view PRELOADER_LAYER = "preloaderLayer";

} // namespace zun::LayerNames
