#include "zun/Registrations.h"

#include "zun/command/CommandFactory.h"
#include "zun/command/InitResourceManagerCommand.h"
#include "zun/command/ShellCommands.h"
#include "zun/config/CommandNames.h"
#include "zun/config/ControllerNames.h"
#include "zun/config/PopupNames.h"
#include "zun/controller/ControllerFactory.h"
#include "zun/controller/SceneController.h"
#include "zun/controller/initScene/InitSceneController.h"
#include "zun/controller/preloader/PreloaderController.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/view/popup/ErrorPopup.h"
#include "zun/view/popup/ExitGamePopup.h"
#include "zun/view/popup/GameplaySettingsPopup.h"
#include "zun/view/popup/NetworkPopup.h"

namespace zun {

void registerControllers(ControllerFactory& controllers) {
    using namespace ControllerNames;
    controllers.registerController<SceneController>(SCENE_CONTROLLER);
    controllers.registerController<PreloaderController>(PRELOADER_CONTROLLER);
    controllers.registerController<InitSceneController>(INIT_SCENE_CONTROLLER);
}

void registerCommands(CommandFactory& commands) {
    using namespace CommandNames;
    commands.registerCommand<ChangeSceneCommand>(CHANGE_SCENE_COMMAND);
    commands.registerCommand<InitSceneCommand>(INIT_SCENE_COMMAND);
    commands.registerCommand<CleanControllerCommand>(CLEAN_CONTROLLER_COMMAND);
    commands.registerCommand<CustomizeHudCommand>(CUSTOMIZE_HUD_COMMAND);
    commands.registerCommand<ManagePreloaderCommand>(MANAGE_PRELOADER_COMMAND);
    commands.registerCommand<InitResourceManagerCommand>(INIT_RESOURCE_MANAGER_COMMAND);
    commands.registerCommand<UpdateHardCurrencyCommand>(UPDATE_HARD_CURRENCY_COMAND);
}

void registerPopups(PopupFactory& popups) {
    using namespace PopupNames;
    popups.registerPopup<GameplaySettingsPopup>(GAMEPLAY_SETTINGS_POPUP);
    popups.registerPopup<ExitGamePopup>(EXIT_GAME_POPUP);
    popups.registerPopup<ErrorPopup>(ERROR_POPUP);
    popups.registerPopup<NetworkPopup>(NETWORK_ERROR_POPUP);
}

} // namespace zun
