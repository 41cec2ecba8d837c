/*
 * Closes the level in play on the spot: it ends the level, shows the result text, reports the
 * score of a win, saves and changes to the map scene. Without a level in play the request does
 * nothing.
 */
#include "zun/command/ExitGameCommand.h"

#include "zun/config/ControllerNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/SceneNames.h"
#include "zun/controller/ControllerFactory.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/interfaces/ILevelController.h"
#include "zun/manager/SaveManager.h"
#include "zun/manager/remote/RemoteManager.h"

namespace zun {

void ExitGameCommand::execute(const platform::Value& request) {
    const auto level = controllers().findLiveController<ILevelController>(ControllerNames::MINIGAME_CONTROLLER);
    if (!level || !level->isInPlay())
        return;

    const bool won = request["won"].toBool();
    level->endGame();
    level->showResultText(won);
    // A lost level reports no score, but is saved like a won one.
    if (won)
        RemoteManager::instance().saveLevelScore(GlobalConfig::currentLevel(), level->score());
    SaveManager::instance().saveDataOnBackend();
    GameEventDispatcher::instance().executeChangeSceneCommand(SceneNames::MAP_SCENE);
}

} // namespace zun
