#pragma once

#include <string_view>

/// The events of the bus that drive the preloader.
namespace zun::PreloaderEvents {

/// Data: {progress}, 0 to 100, of whichever load has just advanced.
inline constexpr std::string_view PRELOAD_PROGRESS = "preloadProgress";
/// Data: {numPreloads}, the number of asset sets that are about to load together.
inline constexpr std::string_view COMPLEX_PRELOAD = "complexPreload";
/// The common assets are there, so the scene-change loader can be built.
inline constexpr std::string_view CONSTRUCT_SCENES_PRELOADER = "constructScenesPreloader";

} // namespace zun::PreloaderEvents
