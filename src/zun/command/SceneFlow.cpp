/*
 * Turns the steps of a scene change into commands on the game's event bus.
 */
#include "zun/command/SceneFlow.h"

#include "zun/config/CommandNames.h"
#include "zun/config/SceneNames.h"
#include "zun/event/GameEventDispatcher.h"

using namespace platform;

namespace zun::SceneFlow {

void showPreloader() {
    GameEventDispatcher::instance().execute(CommandNames::MANAGE_PRELOADER_COMMAND, Value::map({{"show", true}}));
}

void hidePreloader() {
    GameEventDispatcher::instance().execute(CommandNames::MANAGE_PRELOADER_COMMAND, Value::map({{"show", false}}));
}

void returnToMap(const Value& sceneData) {
    auto& bus = GameEventDispatcher::instance();
    // The cover goes up first and the scene changes last, so that the player does not watch the
    // HUD turn while the level is still there.
    showPreloader();
    bus.execute(CommandNames::CUSTOMIZE_HUD_COMMAND, Value::map({{"sceneName", SceneNames::MAP_SCENE}}));
    bus.executeChangeSceneCommand(SceneNames::MAP_SCENE, {}, sceneData);
}

} // namespace zun::SceneFlow
