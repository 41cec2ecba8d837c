/*
 * Start-up is a chain: initDisplay schedules the first step, and each step starts the next through
 * initializeGameBySteps, some at once and some from a listener or callback when loading has ended.
 * Alongside this, runCommand serves the bus for the whole run, and the steps themselves rely on it
 * to show the preloader and read the descriptions. A login check against the backend may still be
 * running when the chain ends, and _backendCheckRunning then decides who opens the title.
 */
#include "zun/manager/GameManager.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Number.h"
#include "platform/core/System.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/services/Device.h"
#include "platform/ui/PopUpManager.h"
#include "sdkController/AppsFlyerController.h"
#include "sdkController/ChartBoostManager.h"
#include "utils/Debug.h"
#include "zun/Registrations.h"
#include "zun/config/ActionNames.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/CommandNames.h"
#include "zun/config/ControllerNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/LayerNames.h"
#include "zun/config/SceneNames.h"
#include "zun/config/ScreenSize.h"
#include "zun/controller/SceneController.h"
#include "zun/data/UserModel.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/event/PreloaderEvents.h"
#include "zun/gameCenters/AchivmentManager.h"
#include "zun/gameCenters/GameCenterManager.h"
#include "zun/manager/CheatManager.h"
#include "zun/manager/GameFonts.h"
#include "zun/manager/GameSounds.h"
#include "zun/manager/GlobalAssetManager.h"
#include "zun/manager/JugglerManager.h"
#include "zun/manager/LanguageManager.h"
#include "zun/manager/LocalNotificationManager.h"
#include "zun/manager/SaveManager.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/manager/popup/QueuePopupManager.h"
#include "zun/manager/remote/RemoteManager.h"
#include "zun/utils/LevelPreview.h"
#include "zun/view/GameView.h"
#include "zun/view/ZUNTheme.h"

#include <fmt/format.h>

using namespace platform;
using namespace utils;

namespace zun {

namespace {

// The steps are known by text because the last one travels through a command's message as a plain
// value and comes back to the callback.
constexpr std::string_view INIT_ASSETS = "initAssets";
constexpr std::string_view INIT_LANGUAGES = "initLanguages";
constexpr std::string_view INIT_REMOTE = "initRemote";
constexpr std::string_view INIT_RESOURCES = "initResources";
constexpr std::string_view INIT_FIRST_SCENE = "initFirstScene";

// The language file is stored under this name and fetched by it again, so both calls must use the
// same one.
constexpr std::string_view LANGUAGE_ASSET = "language";
constexpr std::string_view DESCRIPTIONS_URL = "./descriptions.json";
constexpr double OVERLAY_ALPHA = 0.7;

GameEventDispatcher& bus() {
    return GameEventDispatcher::instance();
}

GlobalAssetManager& assets() {
    return GlobalAssetManager::instance();
}

// The stage keeps its width and only its height follows the screen, so this has to run again at
// every resize.
void fitStageToScreen() {
    Stage::instance().setStageSize(ScreenSize::SCREEN_WIDTH, ScreenSize::screenHeight());
}

// Makes a new overlay at each call, so no two popups share one display object.
DisplayObjectPtr createOverlay() {
    const auto overlay = create<Quad>(ScreenSize::SCREEN_WIDTH, ScreenSize::DESIGN_HEIGHT, BLACK);
    overlay->setAlpha(OVERLAY_ALPHA);
    return overlay;
}

// Compares the day of the month only: a launch on the 5th after one on the 4th resets the gift
// limits, a second launch on the 5th does not. The stored day comes from the profile, so the
// profile must be loaded first.
void resetLimitsOnNewDay() {
    const int today = System::instance().dayOfMonth();
    if (GlobalConfig::lastLaunchDate() != today)
        socialNetwork().giftManager().resetLimits();
    GlobalConfig::setLastLaunchDate(today);
}

} // namespace

// Controllers and commands are registered before the bus is listened to, so the first message
// already finds them.
void GameManager::onCreated() {
    registerControllers(_controllers);
    registerCommands(_commands);
    Device::instance().keepAwake();
    // Called only to bring the instance into being; the result is not needed.
    sdkController::AppsFlyerController::instance();
    sdkController::ChartBoostManager::instance().init();
}

void GameManager::initSoundManager() {
    GameSounds::createGroups();
}

void GameManager::initEventDispatcher() {
    bus().addListener(GameEventDispatcher::UPDATE_GAME_MANAGER, this, &GameManager::runCommand);
}

// The stage gets its size before the game view is added to it. The clocks for the interface and
// the tutorial hang on the root clock and advance with it.
void GameManager::initDisplay() {
    fitStageToScreen();
    _gameView = Stage::instance().add<GameView>();
    Stage::instance().addListener(Stage::RESIZE, this, &GameManager::onScreenResized);

    auto& clocks = JugglerManager::instance();
    clocks.init();
    rootClock().add(clocks.ui());
    rootClock().add(clocks.tutorial());

    // The wait for the next frame lets initPopupManager and initCheatManager, which are called
    // after this, finish before the first step runs.
    FrameLoop::instance().nextFrame(guarded(this, [this] { initializeGameBySteps(INIT_ASSETS); }));
}

// Must be done before anything opens a popup, since it puts the queueing manager in place and
// tells the factory which popups there are.
void GameManager::initPopupManager() {
    PopUpManager::install(create<QueuePopupManager>());
    PopUpManager::setOverlayFactory(createOverlay);
    registerPopups(PopupFactory::instance());
}

void GameManager::initCheatManager() {
    CheatManager::instance().init();
    Debug::log("HD contentScaleFactor: " + numberText(Stage::instance().contentScaleFactor()));
}

// Messages with another action are ignored, and an unknown command is reported and dropped. The
// command receives the whole message, so its arguments lie beside "action" and "command".
void GameManager::runCommand(const Value& message) {
    if (message["action"] != ActionNames::EXECUTE_COMMAND)
        return;
    const auto name = message["command"].toText();
    const auto command = _commands.getCommandByName(name);
    if (!command) {
        Debug::error(fmt::format("There is no command named \"{}\".", name));
        return;
    }
    // The command object is shared by all its runs, so it is given the controllers each time
    // before it executes.
    command->initControllerFactory(_controllers);
    command->execute(message);
}

// The stage is resized first, so that listeners lay themselves out by the new height.
void GameManager::onScreenResized() {
    fitStageToScreen();
    bus().dispatch(ScreenSize::LAYOUT_TO_SCREEN_RATIO);
}

std::shared_ptr<SceneController> GameManager::sceneController() {
    return _controllers.getControllerByID<SceneController>(ControllerNames::SCENE_CONTROLLER);
}

// Runs the method listed under the name. A name that is not in the table runs nothing, and the
// chain would end there without a message.
void GameManager::initializeGameBySteps(std::string_view step) {
    constexpr std::pair<std::string_view, void (GameManager::*)()> STEPS[] = {
        {INIT_ASSETS, &GameManager::initAssets},          {INIT_LANGUAGES, &GameManager::initLanguages},
        {INIT_REMOTE, &GameManager::initRemote},          {INIT_RESOURCES, &GameManager::initResources},
        {INIT_FIRST_SCENE, &GameManager::initFirstScene},
    };
    for (const auto& [name, run] : STEPS)
        if (name == step)
            (this->*run)();
}

void GameManager::initAssets() {
    dispatch(Event::COMPLETE);
    // The scene controller needs the game view before it can be asked for a scene, and the
    // preloader is the first one asked for.
    sceneController()->init(Value::map({{"gameView", _gameView}}));
    bus().executeInitSceneCommand(ControllerNames::PRELOADER_CONTROLLER,
                                  Value::map({{"layerName", LayerNames::PRELOADER_LAYER}}));
    bus().dispatch(PreloaderEvents::COMPLEX_PRELOAD, Value::map({{"numPreloads", 1}}));

    assets().init();
    // Listening starts before loading, so the notice is not missed even if it comes at once.
    assets().addListener(GlobalAssetManager::PRELOAD_COMPLETE, this, &GameManager::onCommonAssetsLoaded);
    assets().preloadAssetsBySceneName(SceneNames::COMMON);
}

void GameManager::onCommonAssetsLoaded() {
    // The same event is sent when the set of a later scene has loaded. If this listener stayed,
    // each of those would start the chain again from the languages.
    assets().removeListener(GlobalAssetManager::PRELOAD_COMPLETE, this, &GameManager::onCommonAssetsLoaded);
    // The services that start with the profile may open a popup before there is a scene.
    GameFonts::registerBuiltIn();
    bus().dispatch(PreloaderEvents::CONSTRUCT_SCENES_PRELOADER);
    initializeGameBySteps(INIT_LANGUAGES);
}

void GameManager::initLanguages() {
    assets().addListener(GlobalAssetManager::LOAD_RAW_ASSET_COMPLETE, this, &GameManager::onLanguageLoaded);
    assets().loadRawAsset(LANGUAGE_ASSET, GlobalConfig::LANG_URL);
}

// The texts have to be fetched in this handler, because the asset manager empties the set as soon
// as the event has been delivered. If the file is missing or is not a map, the start goes on
// without them.
void GameManager::onLanguageLoaded() {
    assets().removeListener(GlobalAssetManager::LOAD_RAW_ASSET_COMPLETE, this, &GameManager::onLanguageLoaded);
    if (const auto texts = assets().getJson(LANGUAGE_ASSET, SceneNames::NOT_CACHED); texts.isMap())
        LanguageManager::initWithParsedJson(texts);
    initializeGameBySteps(INIT_REMOTE);
}

// The profile is loaded first because the gift limits and the login below depend on it. The next
// step does not wait for the login.
void GameManager::initRemote() {
    SaveManager::instance().loadData();
    resetLimitsOnNewDay();
    LocalNotificationManager::instance().init();
    AchivmentManager::instance().init();
    GameCenterManager::instance();
    if (GlobalConfig::userModel().fbAuthenticated)
        resumeSocialLogin();
    initializeGameBySteps(INIT_RESOURCES);
}

// Without a session it tries a silent login. With one, it compares progress with the backend, but
// only when online and with a user profile at hand; otherwise it does nothing.
void GameManager::resumeSocialLogin() {
    if (!socialNetwork().isFBAutenticated()) {
        socialNetwork().login(/*silent=*/true);
    } else if (LocalNotificationManager::instance().isOnline() && GlobalConfig::userProfile()) {
        // Set before the call, so that an answer given at once can clear it again.
        _backendCheckRunning = true;
        socialNetwork().checkProgressOnBackend(guarded(this, &GameManager::onBackendCheckEnded));
    }
}

// If this comes before initFirstScene, the cleared flag makes that step open the title itself.
void GameManager::onBackendCheckEnded() {
    _backendCheckRunning = false;
    socialNetwork().initAfterLogin();
}

// The command is given the name of the last step along with the callback, which runs whatever step
// it is handed.
void GameManager::initResources() {
    const auto runStep = guarded(this, [this](const Value& step) { initializeGameBySteps(step.toText()); });
    bus().execute(CommandNames::INIT_RESOURCE_MANAGER_COMMAND, Value::map({{"callback", Value::callback(runStep)},
                                                                           {"callbackParam", INIT_FIRST_SCENE},
                                                                           {"descriptionsUrl", DESCRIPTIONS_URL}}));
}

void GameManager::initFirstScene() {
    GameSounds::startCommonSounds();
    ZUNTheme::install();

    const auto levelId = LevelPreview::levelIdIn(Device::instance().hostPageAddress().value_or(""));
    // A level named in the page's address comes before everything else, even a running backend
    // check, but not in mobile builds.
    if (levelId && !BuildSettings::instance().mobile)
        previewLevel(*levelId);
    else if (_backendCheckRunning)
        // Handed over only now, so that a quick answer cannot bring the title before its sounds and theme.
        SaveManager::instance().initStartScene = true;
    else
        sceneController()->changeScene(SceneNames::INIT_SCENE);
}

// This way skips the title, so the HUD must be set up here before the level's scene comes.
void GameManager::previewLevel(std::string_view levelId) {
    bus().execute(CommandNames::CUSTOMIZE_HUD_COMMAND,
                  Value::map({{"initHud", true}, {"sceneName", SceneNames::MINIGAME_SCENE}}));
    sceneController()->changeScene(SceneNames::MINIGAME_SCENE, /*overlay=*/false,
                                   Value::list({SceneNames::MINIGAME_SCENE_SD}), Value::map({{"level", levelId}}));
}

} // namespace zun
