/*
 * Fills the three registries that turn names into controllers, commands and popups. Each function
 * binds name constants to concrete classes given as template arguments, which is why the headers
 * of all these classes meet here. Callers can then ask a registry by name and work through base
 * types or interfaces, as EndGameCommand does with PopupFactory. A registry has to be filled
 * before the first lookup in it, and a new class needs its name constant and one line in the
 * matching function.
 */
#include "zun/Registrations.h"

#include "zun/command/CommandFactory.h"
#include "zun/command/EndGameCommand.h"
#include "zun/command/ExitGameCommand.h"
#include "zun/command/InitResourceManagerCommand.h"
#include "zun/command/ShellCommands.h"
#include "zun/config/CommandNames.h"
#include "zun/config/ControllerNames.h"
#include "zun/config/PopupNames.h"
#include "zun/controller/ControllerFactory.h"
#include "zun/controller/SceneController.h"
#include "zun/controller/hud/TopHudController.h"
#include "zun/controller/initScene/InitSceneController.h"
#include "zun/controller/map/MapController.h"
#include "zun/controller/minigame/MinigameController.h"
#include "zun/controller/preloader/PreloaderController.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/view/popup/AskForLivesFullPopup.h"
#include "zun/view/popup/AskForLivesPopup.h"
#include "zun/view/popup/BuyCoinsPopup.h"
#include "zun/view/popup/BuyMovesPopup.h"
#include "zun/view/popup/BuyPowerUpPopup.h"
#include "zun/view/popup/EndGamePopup.h"
#include "zun/view/popup/ErrorPopup.h"
#include "zun/view/popup/ExitGamePopup.h"
#include "zun/view/popup/FacebookPopups.h"
#include "zun/view/popup/GameIntroductionPopup.h"
#include "zun/view/popup/GameSettingsPopup.h"
#include "zun/view/popup/GameSettingsRestPopup.h"
#include "zun/view/popup/GameplaySettingsPopup.h"
#include "zun/view/popup/HowToPlayPopup.h"
#include "zun/view/popup/LogInToGameCenterPopup.h"
#include "zun/view/popup/MessagesLivesFullPopup.h"
#include "zun/view/popup/MessagesPopup.h"
#include "zun/view/popup/NetworkPopup.h"
#include "zun/view/popup/NotEnoughCoinsPopup.h"
#include "zun/view/popup/ProgressPopup.h"
#include "zun/view/popup/RateUsPopup.h"
#include "zun/view/popup/ReplayGamePopup.h"
#include "zun/view/popup/SendAskPopup.h"
#include "zun/view/popup/StartGamePopup.h"
#include "zun/view/popup/TransactionStatusPopup.h"
#include "zun/view/popup/sendGift/SendGiftPopup.h"

namespace zun {

// ChangeSceneCommand and ManagePreloaderCommand use the controller they look up at once, so
// SCENE_CONTROLLER and PRELOADER_CONTROLLER must be registered before either runs. The top HUD may
// be absent: hudView() accepts a null controller.
void registerControllers(ControllerFactory& controllers) {
    using namespace ControllerNames;
    controllers.registerController<SceneController>(SCENE_CONTROLLER);
    controllers.registerController<MapController>(MAP_CONTROLLER);
    // EndGameCommand and ExitGameCommand look this entry up as an ILevelController, so a class put
    // in its place has to offer that interface too.
    controllers.registerController<MinigameController>(MINIGAME_CONTROLLER);
    controllers.registerController<TopHudController>(TOP_HUD_CONTROLLER);
    controllers.registerController<PreloaderController>(PRELOADER_CONTROLLER);
    controllers.registerController<InitSceneController>(INIT_SCENE_CONTROLLER);
}

// registerCommand() creates the command on the spot, and the registry hands out that same object
// at every lookup. State in a command therefore lasts from one request to the next: EndGameCommand
// relies on this to remember the phase of a level. Registering a name a second time replaces the
// object, and later lookups get one with none of the old state.
void registerCommands(CommandFactory& commands) {
    using namespace CommandNames;
    commands.registerCommand<ChangeSceneCommand>(CHANGE_SCENE_COMMAND);
    commands.registerCommand<InitSceneCommand>(INIT_SCENE_COMMAND);
    commands.registerCommand<CleanControllerCommand>(CLEAN_CONTROLLER_COMMAND);
    commands.registerCommand<CustomizeHudCommand>(CUSTOMIZE_HUD_COMMAND);
    commands.registerCommand<ManagePreloaderCommand>(MANAGE_PRELOADER_COMMAND);
    commands.registerCommand<InitResourceManagerCommand>(INIT_RESOURCE_MANAGER_COMMAND);
    commands.registerCommand<EndGameCommand>(END_GAME_COMMAND);
    commands.registerCommand<ExitGameCommand>(EXIT_GAME_COMMAND);
    commands.registerCommand<UpdateHardCurrencyCommand>(UPDATE_HARD_CURRENCY_COMAND);
}

// These names are the keys that openPopup() is given. EndGameCommand adds its listeners to the
// returned popup directly, so END_GAME_POPUP, BUY_MOVES_POPUP and REPLAY_GAME_POPUP need their
// entries here for the closing steps of a level to run.
void registerPopups(PopupFactory& popups) {
    using namespace PopupNames;
    popups.registerPopup<StartGamePopup>(START_GAME_POPUP);
    popups.registerPopup<GameIntroductionPopup>(INTRODUCTION_GAME_POPUP);
    // EndGameCommand listens for GO_BUY_COINS on this popup besides POPUP_HIDDEN, so a replacement
    // has to send both.
    popups.registerPopup<BuyMovesPopup>(BUY_MOVES_POPUP);
    popups.registerPopup<EndGamePopup>(END_GAME_POPUP);
    popups.registerPopup<ReplayGamePopup>(REPLAY_GAME_POPUP);
    popups.registerPopup<BuyPowerUpPopup>(BUY_POWER_UP_POPUP);
    popups.registerPopup<BuyCoinsPopup>(BUY_COINS_POPUP);
    popups.registerPopup<TransactionStatusPopup>(TRANSACTION_STATUS_POPUP);
    popups.registerPopup<NotEnoughCoinsPopup>(NOT_ENOUGHT_POPUP);
    popups.registerPopup<GameSettingsPopup>(GAME_SETTINGS_POPUP);
    popups.registerPopup<GameSettingsRestPopup>(GAME_SETTINGS_POPUP_REST);
    popups.registerPopup<AskForLivesPopup>(ASK_FOR_LIVES_POPUP);
    popups.registerPopup<AskForLivesFullPopup>(ASK_FOR_LIVES_FULL_POPUP);
    popups.registerPopup<RateUsPopup>(RATE_US_POPUP);
    popups.registerPopup<HowToPlayPopup>(HOW_TO_PLAY_POPUP);
    popups.registerPopup<LogInToGameCenterPopup>(LOG_IN_TO_GAME_CENTER_POPUP);
    popups.registerPopup<FacebookConnectPopup>(FACEBOOK_CONNECT_POPUP);
    popups.registerPopup<FBConnectionInProgressPopup>(FB_CONNECTION_IN_PROGRESS);
    popups.registerPopup<FBConnectionSuccessPopup>(FB_CONNECTION_SUCCESS);
    popups.registerPopup<FBConnectionError>(FB_CONNECTION_ERROR);
    popups.registerPopup<MessagesPopup>(MESSAGES_POPUP);
    popups.registerPopup<MessagesLivesFullPopup>(MESSAGES_LIVES_FULL_POPUP);
    popups.registerPopup<SendAskPopup>(SEND_ASK_POPUP);
    popups.registerPopup<SendGiftPopup>(SEND_GIFT_POPUP);
    popups.registerPopup<ProgressPopup>(PROGRESS_POPUP);
    popups.registerPopup<GameplaySettingsPopup>(GAMEPLAY_SETTINGS_POPUP);
    popups.registerPopup<ExitGamePopup>(EXIT_GAME_POPUP);
    popups.registerPopup<ErrorPopup>(ERROR_POPUP);
    popups.registerPopup<NetworkPopup>(NETWORK_ERROR_POPUP);
}

} // namespace zun
