#include "platform/core/Json.h"
#include "support/GameTest.h"
#include "zun/Main.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/CommandNames.h"
#include "zun/config/ControllerNames.h"
#include "zun/config/SceneNames.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/interfaces/IHudView.h"
#include "zun/manager/BackButtonManager.h"
#include "zun/manager/GameManager.h"
#include "zun/manager/GlobalAssetManager.h"
#include "zun/view/base/BaseView.h"

using namespace platform;
using namespace zun;
using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using Diary = std::vector<std::string>;

// Serves as the view of the scenes and of the HUD alike. It records the HUD calls in the shared
// diary, which must outlive it, and keeps the fan as a plain flag that a test can set and read.
struct NotingView : BaseView, IHudView {
    explicit NotingView(Diary& notes) : diary(notes) {}

    void customizeHud(std::string_view sceneName) override { diary.push_back("arrange for " + std::string(sceneName)); }
    void updateHardCurrencyHud() override { diary.push_back("show coins"); }
    bool settingsButtonVisibleState() const override { return fanOpen; }
    void resetSettingsButtonView(bool) override { fanOpen = false; }

    Diary& diary;
    bool fanOpen = false;
};

/// Stands in for the controller of a scene, and notes what happens to it.
class NotingController : public IController {
public:
    NotingController(std::string_view sceneName, Diary& diary) : _view(create<NotingView>(diary)) {
        _view->setName(sceneName);
    }

    // Notes the scene with its data as JSON, as in mapScene {"firstInit":true}. For a level it
    // also checks that both asset sets are already loaded at this moment, which a check after the
    // scene change could not prove.
    void init(const Value& data) override {
        _view->diary.push_back(_view->name() + " " + toJson(data));
        if (_view->name() == SceneNames::MINIGAME_SCENE) {
            EXPECT_TRUE(GlobalAssetManager::instance().getJson("minigameScene").isMap());
            EXPECT_TRUE(GlobalAssetManager::instance().getJson("gameHudDown").isMap());
        }
        if (_view->name() == SceneNames::TOP_HUD)
            BackButtonManager::instance().topHudController = shared(this);
    }
    std::shared_ptr<BaseView> currentView() const override { return _view; }
    // Detaches the view as well, so that a cleaned scene is no longer found on the display list.
    void clean() override {
        _view->diary.push_back("clean " + _view->name());
        _view->removeFromParent();
    }

private:
    std::shared_ptr<NotingView> _view;
};

class Scenes : public test::GameTest {
protected:
    // Launches first, because the game manager that owns the registry is reached through the
    // running Main. The preparation runs on the host as part of the launch.
    void launchWithStandIns(host::HeadlessGame::Preparation prepare = {}) {
        launch(std::move(prepare));
        standIn(ControllerNames::MAP_CONTROLLER, SceneNames::MAP_SCENE);
        standIn(ControllerNames::MINIGAME_CONTROLLER, SceneNames::MINIGAME_SCENE);
        standIn(ControllerNames::TOP_HUD_CONTROLLER, SceneNames::TOP_HUD);
        settle();
    }
    void standIn(std::string_view controllerName, std::string_view sceneName) {
        // Registering a known name again replaces its factory. The lambda keeps sceneName as a
        // view, so the name must outlive the registration; the callers pass constants.
        Main::instance().gameManager().controllers().registerController(
            controllerName, [this, sceneName] { return create<NotingController>(sceneName, diary); });
    }

    GameEventDispatcher& bus() { return GameEventDispatcher::instance(); }
    void settle() { host().advance(5); }
    void askForLevel() {
        bus().executeChangeSceneCommand("minigameScene", Value::list({"minigameSceneSD"}),
                                        Value::map({{"levelNum", 3}}));
    }
    void askForHud(std::string_view sceneName) {
        bus().execute(CommandNames::CUSTOMIZE_HUD_COMMAND, Value::map({{"initHud", true}, {"sceneName", sceneName}}));
    }
    // Brings up the level and the HUD and then empties the diary, so a test sees just the calls
    // that it causes itself.
    void enterLevelWithHud() {
        launchWithStandIns();
        askForHud("minigameScene");
        askForLevel();
        settle();
        diary.clear();
    }

    Diary diary;
};

TEST_F(Scenes, TheStartButtonLeadsToTheMapBehindThePreloader) {
    launchWithStandIns();
    player().tap("startButton");
    // Checked before any time passes: the loader, the blocked back key and the release of the
    // initScene data belong to the tap itself and do not wait for the map.
    EXPECT_TRUE(player().sees("sceneChangeLoader"));
    EXPECT_FALSE(player().sees("startButton"));
    EXPECT_TRUE(BackButtonManager::instance().blockBackButton);
    EXPECT_TRUE(GlobalAssetManager::instance().getJson("initScene").isNull());

    settle();
    EXPECT_THAT(diary, ElementsAre(R"(mapScene {"firstInit":true})"));
    EXPECT_TRUE(player().sees("mapLayer/mapScene"));
}

TEST_F(Scenes, ALevelWaitsForItsOwnSetsWhateverElseLoads) {
    launchWithStandIns();
    askForLevel();
    askForHud("minigameScene");
    settle();

    EXPECT_THAT(diary, UnorderedElementsAre(R"(topHud {"customizeSceneName":"minigameScene"})",
                                            R"(minigameScene {"levelNum":3})"));
    EXPECT_TRUE(player().sees("miniGameLayer/minigameScene"));
    EXPECT_TRUE(player().sees("hudLayer/topHud"));
    EXPECT_EQ(BackButtonManager::instance().currentSceneName, "minigameScene");
}

TEST_F(Scenes, AChangeThatIsOvertakenNeverStarts) {
    launchWithStandIns();
    askForLevel();
    // Sent before any time passes, while the level is still loading. The level must then be
    // neither started nor cleaned, so the diary holds the map alone.
    bus().executeChangeSceneCommand("mapScene");
    settle();
    EXPECT_THAT(diary, ElementsAre("mapScene {}"));
}

TEST_F(Scenes, WithoutANameALevelGivesWayToTheMapAndTheMapStartsAfresh) {
    enterLevelWithHud();
    bus().executeChangeSceneCommand({});
    settle();
    bus().executeChangeSceneCommand({});
    settle();

    // The first request rearranges the HUD, cleans the level and starts the map. The second finds
    // the map already there, cleans it and starts it again, this time without rearranging the HUD.
    EXPECT_THAT(diary, ElementsAre("arrange for mapScene", "clean minigameScene", "mapScene {}", "clean mapScene",
                                   "mapScene {}"));
    // Leaving the level releases the data of its lower HUD, while the set minigameSceneSD stays
    // loaded.
    EXPECT_TRUE(GlobalAssetManager::instance().getJson("gameHudDown").isNull());
    EXPECT_TRUE(GlobalAssetManager::instance().getJson("minigameScene", "minigameSceneSD").isMap());
}

TEST_F(Scenes, TheHudIsBuiltOnceAndIgnoresRequestsUntilThen) {
    launchWithStandIns();
    askForHud("mapScene");
    // Comes while the HUD is still loading and is lost, not queued. The later request also carries
    // initHud, yet it just rearranges the HUD that exists by then.
    bus().execute(CommandNames::CUSTOMIZE_HUD_COMMAND, Value::map({{"sceneName", "minigameScene"}}));
    settle();
    askForHud("minigameScene");
    settle();
    EXPECT_THAT(diary, ElementsAre(R"(topHud {"customizeSceneName":"mapScene"})", "arrange for minigameScene"));
}

TEST_F(Scenes, ACoinUpdateIsSavedAndShown) {
    enterLevelWithHud();
    bus().execute(CommandNames::UPDATE_HARD_CURRENCY_COMAND, Value::map({{"hc", -25}}));
    // hc is a difference and not a new total: 100 - 25 = 75.
    EXPECT_EQ(storedProfile()["coins"], Value(75));
    EXPECT_THAT(diary, ElementsAre("show coins"));
}

TEST_F(Scenes, InALevelTheBackKeyFoldsTheFanFirstAndThenAsksWhetherToLeave) {
    enterLevelWithHud();
    const auto hud = std::dynamic_pointer_cast<NotingView>(player().get("topHud"));
    hud->fanOpen = true;

    host().pressKey(Key::Back);
    EXPECT_FALSE(hud->fanOpen);
    EXPECT_FALSE(player().sees("gameplaySettings"));
    host().pressKey(Key::Back);
    EXPECT_TRUE(player().sees("gameplaySettings"));
}

TEST_F(Scenes, OnlyABuildInAHostPagePreviewsTheLevelOfItsAddress) {
    // One diary serves both passes, so it is emptied before each launch.
    for (const bool mobile : {true, false}) {
        diary.clear();
        launchWithStandIns([mobile](host::HeadlessHost& host) {
            BuildSettings::instance().mobile = mobile;
            // The address names the level twice and the last one counts. %5F decodes to an
            // underscore, which gives level_3, and the lone percent sign in between must not upset
            // the parsing.
            host.device().setHostPageAddress("https://play.example/?level=level_1&a=100%&level=level%5F3");
        });
        EXPECT_EQ(player().sees("startButton"), mobile);
        EXPECT_THAT(diary, Contains(R"(minigameScene {"level":"level_3"})").Times(mobile ? 0 : 1));
    }
}

} // namespace
