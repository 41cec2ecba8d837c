/*
 * Drives the whole game from launch to the title on a headless host and checks what a player would
 * see, hear or be able to tap. The tests launch, let simulated time pass with step() or advance(),
 * and then read the display list, the device or shared singletons such as GlobalConfig and Stage.
 * Tests of the loading phase call launch() and act before the title appears, while the others use
 * launchToTitle(). Options and changes to the package belong before or inside the launch that
 * should feel them.
 */
#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"
#include "socialTemplate/resources/ResourceManager.h"
#include "support/EventLog.h"
#include "support/GameTest.h"
#include "zun/config/FontNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/ScreenSize.h"
#include "zun/data/UserModel.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/LanguageManager.h"

using namespace platform;
using namespace zun;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Optional;

namespace {

using StartUp = test::GameTest;

constexpr double DAY_SECONDS = 24 * 60 * 60;

TEST_F(StartUp, ShowsTheSplashWithAFillingBarAndThenTheTitleWithMusic) {
    launch();
    host().step();
    // The shared pointer keeps the bar alive, so its clip can still be read after the loader has
    // left the screen. The clip width runs from 0 to 331, the full bar.
    const auto bar = std::dynamic_pointer_cast<Sprite>(player().get("startUpLoader/barFilling"));
    EXPECT_THAT(bar->clipRect(), Optional(Field(&Rect::width, 0)));

    game->waitForTitle();
    EXPECT_THAT(bar->clipRect(), Optional(Field(&Rect::width, 331)));
    EXPECT_FALSE(player().sees("startUpLoader"));
    EXPECT_TRUE(player().canTap("startButton"));
    EXPECT_TRUE(host().audio().isAudible("musicBg"));
    EXPECT_EQ(LanguageManager::byKey("button_ok"), "Ok");
    EXPECT_NE(socialTemplate::ResourceManager::instance().getResourceDescriptionByTypeId("skill-Horn"), nullptr);
    EXPECT_FALSE(host().system().traced("ERROR"));
}

TEST_F(StartUp, EscapeDoesNothingWhileLoadingAndAsksToQuitOnTheTitle) {
    launch();
    host().step(2);
    // Pressed after two frames, with the preloader still up. The second that later passes on the
    // title shows that the key was dropped and not kept for later.
    host().pressKey(Key::Escape);
    game->waitForTitle();
    host().advance(1);
    EXPECT_FALSE(player().sees("exitGamePopup"));

    host().pressKey(Key::Escape);
    host().advance(0.5);
    EXPECT_FALSE(player().canTap("startButton"));
    // Back closes the open popup without requesting an exit. The popup has to be opened again
    // before its own button can request one.
    host().pressKey(Key::Back);
    host().advance(0.5);
    EXPECT_FALSE(player().sees("exitGamePopup"));
    EXPECT_FALSE(host().device().exitRequested());

    host().pressKey(Key::Escape);
    host().advance(0.5);
    player().tap("exitGamePopup/exitButton");
    EXPECT_TRUE(host().device().exitRequested());
}

TEST_F(StartUp, NoKeyReachesAnybodyElseWhileThePreloaderShows) {
    launch();
    test::EventLog keys(host().device(), {KeyEvent::KEY_DOWN});
    host().type("a");
    EXPECT_EQ(keys.count(KeyEvent::KEY_DOWN), 0);

    game->waitForTitle();
    host().type("a");
    // The log counts from its creation, so 1 here means that the first key never arrived and the
    // second arrived once.
    EXPECT_EQ(keys.count(KeyEvent::KEY_DOWN), 1);
}

TEST_F(StartUp, TheLogicalHeightFollowsTheScreen) {
    options.screenWidth = 1080;
    options.screenHeight = 1920;
    launchToTitle();
    // The width stays 768 and the height follows the proportions of the screen: 768 * 1920 / 1080
    // = 1365.33, kept as 1365. The resize below gives 768 * 2048 / 1536 = 1024.
    EXPECT_EQ(Stage::instance().stageWidth(), 768);
    EXPECT_EQ(Stage::instance().stageHeight(), 1365);
    EXPECT_EQ(player().get("container")->height(), 1365);
    EXPECT_EQ(player().get("startButton")->y(), 1365 - 324);

    host().pressKey(Key::Escape);
    host().advance(0.5);
    // 170.5 is half of 1365 - 1024 = 341.
    EXPECT_EQ(player().get("exitGamePopup")->y(), 170.5);
    EXPECT_FALSE(player().canTap("gameCenterButton"));

    test::EventLog bus(GameEventDispatcher::instance(), {ScreenSize::LAYOUT_TO_SCREEN_RATIO});
    Stage::instance().resizeScreen(1536, 2048);
    EXPECT_EQ(Stage::instance().stageHeight(), 1024);
    EXPECT_EQ(bus.count(ScreenSize::LAYOUT_TO_SCREEN_RATIO), 1);
}

TEST_F(StartUp, WithoutUsableDescriptionsThePreloaderStays) {
    // nullopt hides the file, the other entries replace its text.
    const std::optional<std::string> files[] = {std::nullopt, "", "{ broken"};
    for (const auto& file : files) {
        SCOPED_TRACE(file.value_or("missing"));
        launch([&](host::HeadlessHost& host) {
            file ? host.package().put("descriptions.json", *file) : host.package().hide("descriptions.json");
        });
        host().advance(5);
        host().pressKey(Key::Escape);

        EXPECT_TRUE(player().sees("startUpLoader"));
        EXPECT_FALSE(player().sees("exitGamePopup"));
        EXPECT_TRUE(host().system().traced("ERROR: "));
    }
}

TEST_F(StartUp, GoesOnWithoutTheLanguageFile) {
    launchToTitle([](host::HeadlessHost& host) { host.package().hide(GlobalConfig::LANG_URL); });
    EXPECT_EQ(LanguageManager::byKey("button_ok"), "KEY:button_ok");
}

TEST_F(StartUp, TheDailyLimitsAreResetWhenTheDayOfTheMonthHasChanged) {
    launchToTitle();
    GlobalConfig::userModel().giftsSendFbids = {"7"};
    GlobalConfig::userModel().setCoins(1);

    // From a date in a 31-day month, 31 days lead to the same day number, so the list survives
    // although a month has passed. One more day changes the number and empties it.
    restartToTitle(31 * DAY_SECONDS);
    EXPECT_THAT(GlobalConfig::userModel().giftsSendFbids, ElementsAre("7"));
    restartToTitle(DAY_SECONDS);
    EXPECT_THAT(GlobalConfig::userModel().giftsSendFbids, IsEmpty());
}

TEST_F(StartUp, EveryDeviceGetsTheFontsAndItsOwnSignInButton) {
    const std::pair<host::DeviceKind, std::string> labels[] = {
        {host::DeviceKind::Ios, "icon/gameCenter_label"},
        {host::DeviceKind::Kindle, "icon/gameCircle_label"},
        {host::DeviceKind::Desktop, "icon"},
        {host::DeviceKind::Android, "Controller Title Screen"},
    };
    for (const auto& [device, label] : labels) {
        SCOPED_TRACE(label);
        options.device = device;
        launchToTitle();
        EXPECT_NE(BitmapFont::find(FontNames::POPUP_TEXT_FONT), nullptr);
        EXPECT_TRUE(player().sees("gameCenterButton/" + label));
        EXPECT_EQ(GlobalConfig::userModel().firstLogin(), device == host::DeviceKind::Android);
    }
}

} // namespace
