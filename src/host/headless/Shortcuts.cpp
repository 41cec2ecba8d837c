/*
 * Moves the game to a level or to the map by issuing the commands itself. Each request shows the
 * preloader, sets up the HUD for the target scene and then asks for the scene change. Neither
 * waits for the result, which a caller can poll for with isShowing().
 */
#include "host/headless/Shortcuts.h"

#include "zun/command/SceneFlow.h"
#include "zun/config/CommandNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/SceneNames.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/BackButtonManager.h"

using namespace platform;
using namespace zun;

namespace host::Shortcuts {
namespace {

void prepareFor(std::string_view sceneName) {
    SceneFlow::showPreloader();
    GameEventDispatcher::instance().execute(CommandNames::CUSTOMIZE_HUD_COMMAND,
                                            Value::map({{"initHud", true}, {"sceneName", sceneName}}));
}

} // namespace

void requestLevel(int levelIndex) {
    // Set before the commands run, so that whatever reads the current level while handling them
    // finds the new one.
    GlobalConfig::setCurrentLevel(levelIndex);
    prepareFor(SceneNames::MINIGAME_SCENE);
    GameEventDispatcher::instance().executeChangeSceneCommand(SceneNames::MINIGAME_SCENE,
                                                              Value::list({SceneNames::MINIGAME_SCENE_SD}),
                                                              Value::map({{"levelNum", levelIndex}}));
}

void requestMap() {
    prepareFor(SceneNames::MAP_SCENE);
    GameEventDispatcher::instance().executeChangeSceneCommand(SceneNames::MAP_SCENE);
}

bool isShowing(std::string_view sceneName) {
    const auto& keys = BackButtonManager::instance();
    // The name alone is not enough, as it can match while the back button is still blocked.
    return keys.currentSceneName == sceneName && !keys.blockBackButton;
}

} // namespace host::Shortcuts
