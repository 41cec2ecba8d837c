#pragma once

#include <string_view>

/// The scenes, and the asset sets of the same names.
namespace zun::SceneNames {

inline constexpr std::string_view INIT_SCENE = "initScene";
inline constexpr std::string_view MAP_SCENE = "mapScene";
inline constexpr std::string_view MINIGAME_SCENE = "minigameScene";
inline constexpr std::string_view TOP_HUD = "topHud";
inline constexpr std::string_view PRELOADER_SCENE = "preloaderScene";

/// Asset sets that are no scene.
inline constexpr std::string_view COMMON = "common";
inline constexpr std::string_view MINIGAME_SCENE_SD = "minigameSceneSD";
inline constexpr std::string_view NOT_CACHED = "notCached";

} // namespace zun::SceneNames
