#pragma once

#include "platform/core/Value.h"

/// The steps that every road from one scene to another has in common.
namespace zun::SceneFlow {

/// Covers the screen, and blocks the back key, until the next scene hides the preloader.
void showPreloader();
void hidePreloader();

/// Leaves a level for the map, behind the preloader, and turns the top HUD to its map face.
void returnToMap(const platform::Value& sceneData = {});

} // namespace zun::SceneFlow
