/*
 * Builds the console view, lays it over the top of the screen and fills it with commands that act
 * on the game through the event bus, the remote manager and the shared map data. The view has to
 * exist before the listeners are added, because the resize, key and touch handlers use it
 * unchecked. The key handler toggles the console, while the corner touch can only open it.
 * Commands that change the scene arrange the HUD first.
 */
#include "zun/manager/CheatManager.h"

#include "platform/core/FrameLoop.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/services/Device.h"
#include "platform/services/KeyEvent.h"
#include "platform/ui/Console.h"
#include "platform/ui/ConsoleView.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/CommandNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/SceneNames.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/remote/RemoteManager.h"

#include <algorithm>
#include <cmath>

using namespace platform;

namespace zun {
namespace {

constexpr std::size_t MAX_LINES = 10000;
constexpr Point HOT_SPOT_SIZE{50, 25};
// The press must last longer than this after rounding to whole milliseconds: 1000.4 rounds to 1000
// and is too short, 1000.6 rounds to 1001 and opens the console.
constexpr double LONG_PRESS_MILLISECONDS = 1000;
/// The last level index at which "endGameAndUnlockNextLevel" changes the progress map.
constexpr int LAST_CHEAT_LEVEL = 18;

constexpr std::string_view STYLE_SHEET = R"(
    .command { color: #0055dd; font-style: italic }
    .error { color: #ff0000; font-weight: bold }
    .warning { color: #ffdd00; font-weight: bold }
    .playerA { color: #0099ff }
    .playerB { color: #ccff66 }
    .multiplayer { color: #ff8000 }
    .RM { color: #cc66ff }
    .Account { color: #ff8000 }
    .AI { color: #8000ff }
)";

// Makes one call for each level index, from 0 to LEVEL_COUNT - 1.
void createScoreBoards() {
    for (int index = 0; index < MapData::LEVEL_COUNT; ++index)
        RemoteManager::instance().createLevelScoreBoard(index);
}

/// A command may be typed on the title, where there is no HUD yet.
void setUpHudFor(std::string_view sceneName) {
    GameEventDispatcher::instance().execute(CommandNames::CUSTOMIZE_HUD_COMMAND,
                                            Value::map({{"initHud", true}, {"sceneName", sceneName}}));
}

// The name is passed on as it was typed, such as level_3; nothing here checks that the level
// exists.
void playLevel(std::string_view levelName) {
    setUpHudFor(SceneNames::MINIGAME_SCENE);
    GameEventDispatcher::instance().executeChangeSceneCommand(
        SceneNames::MINIGAME_SCENE, Value::list({SceneNames::MINIGAME_SCENE_SD}), Value::map({{"level", levelName}}));
}

// Only sends the event; the clearing is left to whoever listens for it.
void clearProgress() {
    GameEventDispatcher::instance().dispatch(EventList::CLEAR);
}

} // namespace

void CheatManager::clean() {
    Singletons::forget<CheatManager>();
}

void CheatManager::init() {
    _console = Stage::instance().add<ConsoleView>(BuildSettings::instance().consolePassSequence);
    _console->setCommandLine(true);
    // There is no least size at first, so a screen 500 high gives a console of 150. The least
    // height counts from the first resize on.
    placeConsole(0, 0);
    addHotSpot();
    Stage::instance().addListener(Stage::RESIZE, this, &CheatManager::onResize);
    Device::instance().addListener(KeyEvent::KEY_DOWN, this, &CheatManager::onKey);

    Console::instance().setMaxLines(MAX_LINES);
    Console::instance().loadStyleSheet(STYLE_SHEET);
    addCommands();
}

// Works on the shared map data directly and then goes to the map, even when the index is outside
// both ranges and no level was changed. At index 5 it unlocks levels[5] and gives levels[4] two of
// its three stars.
void CheatManager::leaveGameAndUnlockNextLevel() {
    const int index = GlobalConfig::currentLevel();
    auto& levels = GlobalConfig::mapData().levels;
    // The two ranges differ by one at each end: index 0 has no level before it to give stars to,
    // and index 18 gives stars to levels[17] but unlocks nothing.
    if (index >= 0 && index < LAST_CHEAT_LEVEL)
        levels[index].unlocked = true;
    if (index > 0 && index <= LAST_CHEAT_LEVEL)
        levels[index - 1].stars = {true, true, false};
    setUpHudFor(SceneNames::MAP_SCENE);
    GameEventDispatcher::instance().executeChangeSceneCommand(SceneNames::MAP_SCENE);
}

void CheatManager::addHotSpot() {
    // The sprite has no picture of its own; the fully transparent quad gives it an area that can
    // be touched.
    const auto hotSpot = Stage::instance().add<Sprite>();
    hotSpot->add<Quad>(HOT_SPOT_SIZE.x, HOT_SPOT_SIZE.y)->setAlpha(0);
    hotSpot->addListener(TouchEvent::TOUCH, this, &CheatManager::onHotSpotTouch);
}

void CheatManager::addCommands() {
    // Drops whatever was typed after the command's name. playLevel needs that text, so it is
    // registered with the console directly.
    const auto add = [](std::string_view name, auto action, std::string_view help) {
        Console::instance().addCommand(
            name, [action](std::string_view) { action(); }, help);
    };
    const auto nothing = [] {};

    add("registerUser", nothing, "Register user with: login, password, email");
    add("authenticate", nothing, "Authenticate user with: login, password");
    add("facebookLogin", guarded(this, &CheatManager::facebookLogin), "Login with facebook account: login, password");
    add("endGameAndUnlockNextLevel", guarded(this, &CheatManager::leaveGameAndUnlockNextLevel),
        "Change scene from game to map with next level unlocked");
    add("createLeadeboardGame", createScoreBoards, "Create leaderboard game");
    add("saveUserProgress", guarded(this, &CheatManager::saveUserProgress), "Save user progress on server");
    add("loadUserProgress", guarded(this, &CheatManager::loadUserProgress), "Load user progress");
    Console::instance().addCommand("playLevel", playLevel, "Plays level by id\nusage: playLevel level_3");
    add("clearProgress", clearProgress, "Clears player progress SO");
}

// The least height is itself limited to the screen. At 500 high the console gets 200 rather than
// 150, and at 120 high it gets 120, the whole screen, instead of reaching past the bottom.
void CheatManager::onResize() {
    placeConsole(MIN_CONSOLE_WIDTH, std::min(MIN_CONSOLE_HEIGHT, Stage::instance().screenHeight()));
}

void CheatManager::placeConsole(double minWidth, double minHeight) {
    const Stage& stage = Stage::instance();
    _console->setFrame({0, 0, std::max(minWidth, stage.screenWidth() * WIDTH_SCALE),
                        std::max(minHeight, stage.screenHeight() * HEIGHT_SCALE)});
}

// The time is measured when the finger lifts, so holding on opens nothing until then.
void CheatManager::onHotSpotTouch(const TouchEvent& touch) {
    const double now = FrameLoop::instance().elapsedMilliseconds();
    if (touch.phase() == TouchPhase::Began)
        _pressStartTime = now;
    else if (touch.phase() == TouchPhase::Ended && std::round(now - _pressStartTime) > LONG_PRESS_MILLISECONDS)
        _console->setVisible(true);
}

// The keypad key is matched by its key, the other by the character it types. On mobile, a press
// that BackButtonManager blocks does not get here if its listener was added first.
void CheatManager::onKey(const KeyEvent& event) {
    if (event.key() == Key::Keypad0 || event.character() == ConsoleView::HOT_KEY)
        _console->toggle();
}

} // namespace zun
