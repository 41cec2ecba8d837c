/*
 * Drives the cheat console as a player would, with keys, touches and typed commands, and reads the
 * effects from the console view, the map data and the event bus. The fixture initialises the cheat
 * manager before the test body runs, and its log records two kinds of event from the game
 * dispatcher. Tests compare the latest recorded event, so one that repeats a command has to clear
 * the log in between.
 */
#include "zun/manager/CheatManager.h"

#include "platform/display/Stage.h"
#include "platform/ui/Console.h"
#include "platform/ui/ConsoleView.h"
#include "support/EventLog.h"
#include "support/HostedTest.h"
#include "zun/config/GlobalConfig.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"

using namespace platform;
using namespace zun;

namespace {

class Cheats : public test::HostedTest {
protected:
    Cheats() { CheatManager::instance().init(); }

    ConsoleView& console() { return *stage.child<ConsoleView>("console"); }
    Value lastCommand() const { return bus.lastData(GameEventDispatcher::UPDATE_GAME_MANAGER); }

    void holdCorner(int frames) {
        stage.touch(TouchPhase::Began, {40, 20});
        host.step(frames);
        stage.touch(TouchPhase::Ended, {40, 20});
    }

    Stage& stage = Stage::instance();
    test::EventLog bus{GameEventDispatcher::instance(), {GameEventDispatcher::UPDATE_GAME_MANAGER, EventList::CLEAR}};
};

TEST_F(Cheats, KeysToggleTheConsoleAndALongPressOnlyShowsIt) {
    host.type("`");
    EXPECT_TRUE(console().visible());
    host.pressKey(Key::Keypad0);
    EXPECT_FALSE(console().visible());
    host.type("vizer");
    EXPECT_TRUE(console().visible());
    host.type("`");

    // Sixty frames are too short for a long press and 61 are enough. The second hold of 61 leaves
    // the console open, where a toggle would have closed it.
    holdCorner(60);
    EXPECT_FALSE(console().visible());
    holdCorner(61);
    holdCorner(61);
    EXPECT_TRUE(console().visible());
}

TEST_F(Cheats, TheConsoleKeepsAReadableHeight) {
    for (const auto& [screenHeight, consoleHeight] : {std::pair{600, 200.0}, {150, 150.0}, {1000, 300.0}}) {
        stage.resizeScreen(400, screenHeight);
        EXPECT_EQ(console().frame(), (Rect{0, 0, 400, consoleHeight}));
    }
}

TEST_F(Cheats, UnlockingChangesOnlyTheFirstLevelsAndAlwaysOpensTheMap) {
    // Index 0 has no level before it that could get stars, 18 gives stars to 17 but unlocks
    // nothing, and 19 changes no level.
    const struct {
        int index;
        bool unlocks;
        bool givesStars;
    } cases[] = {{0, true, false}, {5, true, true}, {18, false, true}, {19, false, false}};
    for (const auto& [index, unlocks, givesStars] : cases) {
        // The live map data is reset in the same statement, so an earlier case leaves nothing
        // behind.
        MapData expected = GlobalConfig::mapData() = {};
        expected.levels[index].unlocked = unlocks;
        if (givesStars)
            expected.levels[index - 1].stars = {true, true, false};
        bus.clear();

        GlobalConfig::setCurrentLevelWOSave(index);
        Console::instance().run("/endGameAndUnlockNextLevel");
        EXPECT_TRUE(GlobalConfig::mapData() == expected) << index;
        EXPECT_EQ(lastCommand()["sceneName"], Value("mapScene"));
    }
}

TEST_F(Cheats, TypedCommandsReachTheBus) {
    EXPECT_EQ(Console::instance().commands().size(), 9u);

    // The backquote opens the console, which takes the rest as a command. It is still open for the
    // second command below.
    host.type("`/playLevel level_3");
    host.pressKey(Key::Enter);
    EXPECT_EQ(lastCommand()["level"], Value("level_3"));
    EXPECT_EQ(lastCommand()["additionalScenesToPreload"].at(0), Value("minigameSceneSD"));

    host.type("/clearProgress");
    host.pressKey(Key::Enter);
    EXPECT_EQ(bus.count(EventList::CLEAR), 1);
}

} // namespace
