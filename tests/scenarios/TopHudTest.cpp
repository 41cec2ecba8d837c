/*
 * Drives the controls around the level map as a player would: the settings fan, the lives counter
 * with its refill countdown, the coin display and the button for more games. Each test starts on
 * the map, changes something by a tap, through the user model or by moving the clock, and then
 * checks what can be seen or tapped and sometimes what was stored. Frames run when the host
 * advances, so time has to pass between a change and a check that depends on it.
 */
#include "platform/display/Image.h"
#include "support/GameTest.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"

#include <fmt/format.h>

using namespace platform;
using namespace zun;
using testing::Not;
using testing::StartsWith;

namespace {

class TopHud : public test::GameTest {
protected:
    void SetUp() override { launchToMap(); }

    void tapGear() {
        player().tap("settingsButton");
        // The unfolding takes time, and callers look for the fan's buttons as soon as this
        // returns.
        host().advance(1.1);
    }

    void loseLife() { GlobalConfig::userModel().setEnergy(GlobalConfig::userModel().energy() - 1); }
    // The clock counts in milliseconds. Moving it does not replace host().advance(), which the
    // countdown test calls afterwards to let the display catch up.
    void skipSeconds(double seconds) { host().system().setNow(host().system().now() + seconds * 1000); }
};

TEST_F(TopHud, TheFanUnfoldsOverAVeilAndTheBackKeyFoldsIt) {
    EXPECT_FALSE(player().canTap("helpButton"));
    tapGear();
    for (const auto button : {"musicButton", "soundButton", "helpButton", "exitButton", "settingsButton"})
        EXPECT_TRUE(player().canTap(button)) << button;
    // These lie under the veil while the fan is open, whereas the gear itself stays within reach.
    for (const auto button : {"gameExitButton", "heardButton", "moreGames", "level_1"})
        EXPECT_FALSE(player().canTap(button)) << button;

    pressBack();
    // The back key is used up by the fan, so it must not open a popup as well.
    EXPECT_EQ(frontPopup(), "");
    EXPECT_FALSE(player().canTap("helpButton"));
    EXPECT_TRUE(player().canTap("level_1"));
}

TEST_F(TopHud, MusicAndSoundStayMutedAfterARestart) {
    tapGear();
    player().tap("musicButton");
    EXPECT_FALSE(host().audio().isAudible("musicBg"));
    player().tap("soundButton");

    restartToMap();
    tapGear();
    EXPECT_TRUE(player().sees("musicButton/music"));
    EXPECT_TRUE(player().sees("soundButton/volume"));
    EXPECT_THAT(host().audio().played(), testing::IsEmpty());

    player().tap("musicButton");
    EXPECT_TRUE(host().audio().isAudible("musicBg"));
    // The stored flags are true while muted: music was tapped twice and ends as false, sound once
    // and ends as true.
    EXPECT_EQ(storedProfile()["musicStatus"], false);
    EXPECT_EQ(storedProfile()["soundStatus"], true);
}

TEST_F(TopHud, TheHelpPagesThroughToItsEndAndBack) {
    tapGear();
    player().tap("helpButton");
    for (int page = 1; page <= 12; ++page) {
        const auto help = popup("howToPlay");
        ASSERT_EQ(help.textOf("pageCount"), fmt::format("{}/12", page));
        EXPECT_THAT(help.textOf("popupText"), Not(StartsWith("KEY:")));
        EXPECT_TRUE(help.inside("imageContainer").all<Image>().at(0)->texture());
        EXPECT_EQ(help.canTap("prevButton"), page > 1);
        EXPECT_EQ(help.canTap("nextButton"), page < 12);
        // Eleven taps go forward and the twelfth, on the last page, goes back, which leaves page
        // 11 for the check after the loop.
        help.tap(page < 12 ? "nextButton" : "prevButton");
    }
    EXPECT_EQ(popup("howToPlay").textOf("pageCount"), "11/12");

    pressBack();
    EXPECT_EQ(frontPopup(), "");
    EXPECT_FALSE(player().sees("veil"));
}

TEST_F(TopHud, CountsDownUntilTheLifeIsBack) {
    EXPECT_FALSE(player().sees("rtContainer"));
    loseLife();
    skipSeconds(54);
    // A life takes thirty minutes, so 54.3 seconds leave 1745.7, shown without the fraction as
    // 29:05.
    host().advance(0.3);
    EXPECT_EQ(player().textOf("heardButton/label"), "4");
    EXPECT_EQ(player().textOf("refilLabel"), "29:05");

    player().tap("heardButton");
    // The popup does not pad the seconds, unlike the label in the HUD.
    EXPECT_EQ(popup("askForLives").textOf("countDownText"), "Countdown to next life: 29:5");

    // The popup stays open here, so its text and button have to change while it is shown.
    skipSeconds(30 * 60);
    host().advance(1);
    EXPECT_EQ(player().textOf("heardButton/label"), "5");
    EXPECT_FALSE(player().sees("rtContainer"));
    EXPECT_EQ(player().textOf("countDownText"), "You have reached lives limit");
    EXPECT_FALSE(player().canTap("buyLivesButton"));
}

TEST_F(TopHud, ALifeCostsTwentyCoins) {
    GlobalConfig::userModel().setCoins(20);
    loseLife();
    player().tap("heardButton");
    answer("askForLives", "buyLivesButton");

    EXPECT_EQ(player().textOf("heardButton/label"), "5");
    EXPECT_EQ(player().textOf("coinButton"), "0");
    EXPECT_EQ(storedProfile()["energy"], 5);
    // Buying the life back also drops its pending refill date; otherwise the countdown would go on
    // with full lives.
    EXPECT_EQ(storedProfile()["refillDates"].size(), 0u);

    player().tap("heardButton");
    EXPECT_EQ(frontPopup(), "askForLivesFull");
}

TEST_F(TopHud, MoreGamesNeedsANetwork) {
    host().device().setOnline(false);
    player().tap("moreGames");

    EXPECT_EQ(frontPopup(), "networkError");
}

TEST_F(TopHud, TakesNoTapsWhileItIsLocked) {
    // The same event locks and unlocks, depending on its flag. Locking comes first because the HUD
    // starts out unlocked.
    for (const bool unlock : {false, true}) {
        GameEventDispatcher::instance().dispatch(EventList::LOCK_HUD, Value::map({{"unlock", unlock}}));
        EXPECT_EQ(player().canTap("settingsButton"), unlock);
    }
}

} // namespace
