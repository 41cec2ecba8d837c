/*
 * Walks through the settings popup on each device: notifications, support page, Facebook login and
 * the sign-in to the game service. Most tests open the popup from the map, tap a button, answer
 * the sheet or popup that follows, and then compare what is shown, what is stored and which
 * service calls were recorded. Restarts keep both the profile and the record of calls, so a count
 * of sign-ins covers every launch since the test began.
 */
#include "support/GameTest.h"
#include "zun/data/UserModel.h"
#include "zun/gameCenters/GameCenterManager.h"

using namespace platform;
using namespace zun;
using enum host::DeviceKind;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

namespace {

constexpr std::string_view SIGN_IN = "gameCenter.signIn";

class Settings : public test::GameTest {
protected:
    // Reaches the popup in two taps, with 1.1 seconds between them. Android has a popup of its own
    // name, so options.device must match the device that was launched.
    host::Driver openSettings() {
        player().tap("settingsButton");
        host().advance(1.1);
        player().tap("exitButton");
        return popup(options.device == Android ? "gameSettings" : "gameSettingsRest");
    }

    static bool signedIn() { return GameCenterManager::instance().checkAuthentication(); }
};

TEST_F(Settings, TheNotificationSwitchIsSavedAndTheSupportPageNeedsANetwork) {
    launchToMap();
    EXPECT_EQ(openSettings().textOf("version"), "version: 00.00.11");
    EXPECT_TRUE(player().sees("tick"));
    // The switch starts on, so this tap turns it off. The choice is stored at once and must
    // survive the restart below.
    player().tap("notificationButton");
    EXPECT_EQ(storedProfile()["notificationStatus"], false);

    restartToMap();
    EXPECT_FALSE(openSettings().sees("tick"));
    player().tap("notificationButton");
    EXPECT_TRUE(player().sees("tick"));
    EXPECT_TRUE(user().notificationStatus());

    player().tap("supportButton");
    EXPECT_EQ(frontPopup(), "gameSettings");
    host().device().setOnline(false);
    player().tap("supportButton");
    EXPECT_EQ(frontPopup(), "networkError");
    // Two taps but one opened page: the offline tap led to the error instead.
    EXPECT_THAT(host().device().openedUrls(), ElementsAre(EndsWith("/support/")));
}

TEST_F(Settings, TheSocialButtonLogsInAndOutOnEveryEdition) {
    for (const auto device : {Android, Ios, Kindle}) {
        options = {.device = device};
        launchToMap();
        EXPECT_EQ(openSettings().textOf("fbButton/label"), "Login to Facebook");
        player().tap("fbButton");
        answerSheet("confirm");
        answer("fbConnectedConfirm", "okButton");
        // After the login is confirmed, the offer to send gifts still stands over the map and must
        // be closed before the settings can be opened again.
        answer("sendGiftPopup", "closeButton");
        EXPECT_EQ(frontPopup(), "");
        EXPECT_EQ(storedProfile()["fbAuth"], true);

        EXPECT_EQ(openSettings().textOf("fbButton/label"), "Facebook logout");
        player().tap("fbButton");
        // Logging out leads to the invitation to connect, which has to be closed as well.
        answer("facebookConnectionPopup", "closeButton");
        EXPECT_EQ(frontPopup(), "");
        EXPECT_EQ(storedProfile()["fbAuth"], false);
    }
}

TEST_F(Settings, GoogleSignsInByItselfUntilThePlayerSignsOut) {
    launchToMap();
    EXPECT_TRUE(signedIn());
    restartToMap();
    // One sign-in for each of the two launches.
    EXPECT_THAT(script().calls(SIGN_IN), SizeIs(2));

    openSettings().tap("gameCenterSignOut");
    host().step();
    EXPECT_FALSE(player().sees("leaderboardButton"));
    restartToMap();
    // Still two after a third launch: having signed out, the player is no longer signed in
    // automatically.
    EXPECT_THAT(script().calls(SIGN_IN), SizeIs(2));

    openSettings().tap("deactiveGoogle");
    answerSheet("confirm");
    EXPECT_TRUE(player().canTap("achivmentButton"));
    EXPECT_FALSE(player().sees("deactiveGoogle"));
    EXPECT_EQ(storedProfile()["initGameCenter"], true);
}

TEST_F(Settings, ASavedGoogleSignInShowsItsFaceBeforeTheServiceHasAnswered) {
    launchToMap();
    // The restart asks for a sign-in whose answer is 100 seconds away, far longer than this test
    // waits.
    script().delayNext(SIGN_IN, 100);
    restartToMap();

    // The sign-out button is there because of the saved sign-in alone. Until the service answers,
    // neither this tap nor the next one has an effect.
    openSettings().tap("gameCenterSignOut");
    player().tap("leaderboardButton");
    host().advance(1);
    EXPECT_THAT(script().calls("gameCenter.signOut"), IsEmpty());
    EXPECT_FALSE(player().sees("sandboxSheet"));
}

TEST_F(Settings, WithoutBillingGoogleAsksForAnAccountInPlaceOfSigningIn) {
    storeProfile(Value::map({{"firstLogin", true}}));
    script().failNext("store.start");
    launchToMap();

    openSettings().tap("deactiveGoogle");
    EXPECT_EQ(popup("transactionStatusPopup").textOf("desText"),
              "Please add google acoount and restart your application!");
    // The notice closes by itself, with no button tapped.
    host().advance(3);
    EXPECT_EQ(frontPopup(), "");
    // Covers the launch too: without the store not even the automatic sign-in was tried.
    EXPECT_THAT(script().calls(SIGN_IN), IsEmpty());
}

TEST_F(Settings, OnIosADeclinedSignInChangesNothingAndAnAcceptedOneGreysTheButton) {
    options.device = Ios;
    launchToMap();
    EXPECT_TRUE(openSettings().sees("gameCenter_icon"));
    player().tap("gamecenterButton");
    // After a refusal the button must stay usable, as the second attempt below depends on it.
    answerSheet("cancel");
    EXPECT_FALSE(user().initGameCenter());
    EXPECT_TRUE(host().system().traced("[GameCenterExample] [0/1] Auth failed:"));

    player().tap("gamecenterButton");
    answerSheet("confirm");
    EXPECT_FALSE(player().canTap("gamecenterButton"));
    // Even when signed in, the iOS settings show no leaderboard button.
    EXPECT_FALSE(player().sees("leaderboardButton"));

    restartToTitle();
    EXPECT_TRUE(signedIn());
}

TEST_F(Settings, OnKindleAskingCountsAsSigningInAndTheViewsShowWhatWasEarned) {
    options.device = Kindle;
    launchToMap();
    // The level is won before any sign-in, so the 700 found in the leaderboard below was earned
    // beforehand.
    win(1, 700, 1).tap("closeButton");
    game->waitForScene("mapScene");
    host().advance(2);
    EXPECT_EQ(openSettings().textOf("gamecenterButton/label"), "Log in to Game Circle");
    EXPECT_FALSE(player().sees("leaderboardButton"));

    player().tap("gamecenterButton");
    // Even a cancelled sheet counts as signed in here, unlike on iOS: the button is greyed and the
    // views open.
    answerSheet("cancel");
    EXPECT_FALSE(player().canTap("gamecenterButton"));
    player().tap("leaderboardButton");
    EXPECT_THAT(sheet().texts(), IsSupersetOf({"chennai_scores", "700"}));
    pressBack();
    player().tap("achivmentButton");
    EXPECT_THAT(sheet().texts(), Contains("drafted_1"));

    restartToTitle();
    EXPECT_TRUE(signedIn());
    EXPECT_FALSE(player().sees("sandboxSheet"));
    // One call from the button and one from the restart, which went through without showing a
    // sheet.
    EXPECT_THAT(script().calls(SIGN_IN), SizeIs(2));

    // The saved sign-in is not enough when the service itself fails to start.
    script().failNext("gameCenter.start");
    restartToTitle();
    EXPECT_FALSE(signedIn());
}

TEST_F(Settings, WhereThereIsNoGameCentreItsButtonDoesNothing) {
    const std::pair<host::DeviceKind, std::string_view> cases[] = {{Desktop, ""},
                                                                   {Android, "gameCenter.supported"},
                                                                   {Ios, "gameCenter.available"},
                                                                   {Kindle, "gameCenter.supported"}};
    for (const auto& [device, lacking] : cases) {
        options = {.device = device};
        // Must come after the options are replaced and before the launch, so that the game finds
        // the feature missing from the start.
        script().withhold(lacking);
        launchToMap();
        openSettings().tap(device == Android ? "deactiveGoogle" : "gamecenterButton");
        // From here on the test calls the game directly, since there are actions that no button
        // offers on these devices. None of them may reach the service.
        user().setCompleteLevel(1);
        auto& gameCenter = GameCenterManager::instance();
        gameCenter.addPointsToLeaderboard(10, 1);
        gameCenter.showLeaderboard();
        gameCenter.showAchivments();
        gameCenter.signOut();
        host().advance(1);

        EXPECT_FALSE(gameCenter.countsAsSignedIn());
        EXPECT_THAT(script().callNames("gameCenter."), IsEmpty());
    }
}

} // namespace
