/*
 * One fixed string for each controller, shared by the code that registers it and the code that
 * asks for it by name, for example in command data.
 */
#pragma once

#include <string_view>

/// The keys of the controller registry.
namespace zun::ControllerNames {

inline constexpr std::string_view SCENE_CONTROLLER = "sceneController";
inline constexpr std::string_view MAP_CONTROLLER = "mapController";
inline constexpr std::string_view MINIGAME_CONTROLLER = "minigameController";
inline constexpr std::string_view TOP_HUD_CONTROLLER = "topHudController";
inline constexpr std::string_view PRELOADER_CONTROLLER = "preloaderController";
inline constexpr std::string_view INIT_SCENE_CONTROLLER = "initSceneController";

} // namespace zun::ControllerNames
