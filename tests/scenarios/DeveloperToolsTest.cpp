// The developer's ways into a level and out of it, which pass by the map's own.

#include "platform/display/Sprite.h"
#include "platform/services/KeyEvent.h"
#include "support/GameTest.h"
#include "zun/Main.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/ControllerNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/SceneNames.h"
#include "zun/interfaces/ILevelController.h"
#include "zun/manager/GameManager.h"

using namespace platform;
using namespace zun;

namespace {

/// The console shows no preloader that a test could wait on.
constexpr int LOADING_FRAMES = 60;

class DeveloperTools : public test::GameTest {
protected:
    // The backquote is typed before and after the command, so the console is put away again before
    // the test looks at the screen. The frames stepped at the end give a level or the map time to
    // load.
    void typeCommand(const std::string& command) {
        host().type("`/" + command);
        host().pressKey(Key::Enter);
        host().type("`");
        host().step(LOADING_FRAMES);
    }

    /// How often the HUD's layout was built into its layer: once, however a level is entered.
    int hudLayouts() {
        // The layer's children are counted one step down: the sum of their own children is 1 after
        // one layout, and a second layout built into the same layer would raise it to 2.
        const auto layer = std::dynamic_pointer_cast<Sprite>(player().get("hudLayer"));
        int layouts = 0;
        for (int i = 0; i < layer->numChildren(); ++i)
            layouts += std::dynamic_pointer_cast<Sprite>(layer->childAt(i))->numChildren();
        return layouts;
    }

    static bool aLevelIsInPlay() {
        const auto level = Main::instance().gameManager().controllers().findLiveController<ILevelController>(
            ControllerNames::MINIGAME_CONTROLLER);
        // On the map there may be no live controller at all, and that counts as no level in play.
        return level && level->isInPlay();
    }
};

TEST_F(DeveloperTools, TheConsolePlaysALevelFromTheTitleAndLeavesItForAWholeMap) {
    launchToTitle();

    typeCommand("playLevel level_3");
    EXPECT_TRUE(aLevelIsInPlay());
    EXPECT_FALSE(player().sees("coinButton"));

    typeCommand("endGameAndUnlockNextLevel");
    EXPECT_FALSE(aLevelIsInPlay());
    EXPECT_EQ(counter("coinButton"), "100");
    EXPECT_EQ(hudLayouts(), 1);
    EXPECT_FALSE(host().system().traced("ERROR: "));
}

TEST_F(DeveloperTools, TheConsoleTakesALevelByItsAssetNameOnly) {
    launchToMap(7);

    typeCommand("playLevel level_3");
    EXPECT_TRUE(aLevelIsInPlay());
    // The console's level_3 leaves the current level at 0.
    EXPECT_EQ(GlobalConfig::currentLevel(), 0);
    EXPECT_FALSE(player().sees("coinButton"));
    EXPECT_EQ(hudLayouts(), 1);
    EXPECT_FALSE(host().system().traced("ERROR: "));

    // The same file spelled as a path is refused as an unknown id, and the level that was in play
    // is gone as well.
    typeCommand("playLevel ../levels/level_3");
    EXPECT_FALSE(aLevelIsInPlay());
    EXPECT_TRUE(host().system().traced("There is no levelXML with id: ../levels/level_3"));
}

TEST_F(DeveloperTools, OnlyABuildInsideAPageOpensTheLevelOfItsAddress) {
    for (const bool mobile : {true, false}) {
        launch([mobile](host::HeadlessHost& host) {
            BuildSettings::instance().mobile = mobile;
            // The address names a level twice. The trace below expects level_2, so the later entry
            // counts and its %5F is read as an underscore.
            host.device().setHostPageAddress("https://page.example/?level=none&lang=en&level=level%5F2");
        });
        // Both builds read the address and trace its level, but the mobile one stops at the
        // initial scene with no level in play.
        game->waitForScene(mobile ? SceneNames::INIT_SCENE : SceneNames::MINIGAME_SCENE);
        EXPECT_EQ(aLevelIsInPlay(), !mobile);
        EXPECT_TRUE(host().system().traced("LEVEL:  level_2"));
        EXPECT_FALSE(host().system().traced("ERROR: "));
    }
}

} // namespace
