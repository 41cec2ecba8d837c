/*
 * Follows the Facebook connection from the login sheet to its effects on friends, leaderboards,
 * inbox and stored profile. A connection passes through login, profile and backend; the tests make
 * single steps fail, lag or go missing and check which popup is left and what data is kept. Calls
 * are recorded by the script under the prefixes social, graph and backend, and a test that counts
 * calls from one point on forgets the earlier ones first.
 */
#include "platform/core/Json.h"
#include "platform/ui/Console.h"
#include "support/SocialTest.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/CommandNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/LeaderboardManager.h"
#include "zun/manager/remote/RemoteManager.h"

using namespace platform;
using namespace zun;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class SocialLogin : public test::SocialTest {
protected:
    static ServiceFacebook& service() { return RemoteManager::instance().serviceFacebook(); }

    // The error notice must be the only popup left, so closing it uncovers the map.
    void expectErrorAndThenTheMap() {
        answer("fbConnectedError", "okButton");
        EXPECT_EQ(frontPopup(), "");
    }
};

TEST_F(SocialLogin, BringsFriendsTheirScoresAndTheInbox) {
    // A fresh script lets the friends send their daily requests.
    options.sandbox.script = std::make_shared<host::Script>();
    launchAndTapConnect();
    // The progress notice is already up while the login sheet still waits for an answer.
    EXPECT_EQ(frontPopup(), "fbConnectionInProgress");
    answerSheet("confirm");
    answer("fbConnectedConfirm", "okButton");
    answer("sendGiftPopup", "closeButton");

    EXPECT_THAT(script().arguments("social.login", "permissions"), ElementsAre("public_profile,user_friends"));
    EXPECT_THAT(script().arguments("social.permission", "permission"), ElementsAre("publish_actions"));
    EXPECT_THAT(script().arguments("backend.link", "user"), ElementsAre("Sam Sandbox"));
    // One read for each of the 80 levels.
    EXPECT_EQ(script().calls("backend.topScores").size(), 80u);
    EXPECT_EQ(storedProfile()["fbAuth"], Value(true));
    EXPECT_EQ(storedProfile()["friends"].size(), 8u);
    EXPECT_EQ(counter("inboxButton"), "6");

    const auto best = game->chooseLevel(1).inside("slot1");
    // Boards are indexed from zero: 0 belongs to level 1 and 79 to level 80.
    const auto& rows = *LeaderboardManager::instance().getLevelLeaderboards(0);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &LevelLeaderboardModel::score));
    EXPECT_EQ(best.textOf("customScore"), std::to_string(rows[0].score));
    EXPECT_TRUE(best.sees("picture"));
    // Only one friend has come that far.
    EXPECT_EQ(LeaderboardManager::instance().getLevelLeaderboards(79)->at(0).name(), "Asha Coverdrive");
}

TEST_F(SocialLogin, ACancelledLoginEndsInTheErrorNotice) {
    launchAndTapConnect();
    answerSheet("cancel");

    expectErrorAndThenTheMap();
    EXPECT_FALSE(user().fbAuthenticated);
}

TEST_F(SocialLogin, NoFailureLeavesTheProgressNoticeUp) {
    // Each entry breaks the connection at another point. The actions run later, inside the loop,
    // because they must act on the script of their own round.
    const std::pair<std::string_view, std::function<void()>> failures[] = {
        {"login fails", [this] { script().failNext("social.login"); }},
        {"profile fails", [this] { script().failNext("social.profile"); }},
        {"profile is empty", [this] { script().withhold("social.profile"); }},
        {"network is unsupported", [this] { script().withhold("social.supported"); }},
    };
    for (const auto& [name, arrange] : failures) {
        SCOPED_TRACE(name);
        // The reset comes first, as it would otherwise undo the arranged failure.
        options = {};
        arrange();
        // Answers the sheet in advance, so no round has to wait for one, whether or not it ever
        // appears.
        script().confirmNext("social.login");
        launchAndTapConnect();

        expectErrorAndThenTheMap();
        EXPECT_FALSE(GlobalConfig::userProfile());
        // A connection that fails this early must not have touched the backend.
        EXPECT_THAT(script().callNames("backend."), IsEmpty());
    }
}

TEST_F(SocialLogin, OnlyTheFriendsAnswerEndsTheWaitEvenIfItIsAFailure) {
    // Both settings apply to the same call: the answer takes five seconds and is then a failure.
    script().delayNext("backend.friends", 5);
    script().failNext("backend.friends");
    launchAndTapConnect();
    // Put in before the login is confirmed, so that the failed answer has something it could
    // wrongly wipe out.
    user().friends = {{"7", "Old Friend", "", true}};
    answerSheet("confirm");

    // Only the answer about the friends is still outstanding, and that alone keeps the notice up.
    EXPECT_EQ(frontPopup(), "fbConnectionInProgress");
    finishConnecting();
    ASSERT_EQ(user().friends.size(), 1u);
    EXPECT_EQ(user().friends[0].name, "Old Friend");
}

TEST_F(SocialLogin, LoggingOutKeepsProfileFriendsAndBoards) {
    launchConnected();

    service().logout();

    answer("facebookConnectionPopup", "closeButton");
    EXPECT_EQ(frontPopup(), "");
    EXPECT_FALSE(service().isFBAutenticated());
    // Only the login flag changes. The name, the eight friends and all 80 boards stay in the
    // stored profile.
    const auto stored = storedProfile();
    EXPECT_EQ(stored["fbAuth"], Value(false));
    EXPECT_EQ(stored["userProfile"]["name"], Value("Sam Sandbox"));
    EXPECT_EQ(stored["friends"].size(), 8u);
    EXPECT_EQ(stored["leaderboards"].size(), 80u);
}

TEST_F(SocialLogin, ALapsedLoginIsRenewedAtTheStartWithoutAnyNotice) {
    launchConnected();
    // Ends the login on the service's side only, while the stored profile still says that the
    // player is connected.
    community().setLoggedIn(false);
    // Without this, the friends read by the first connection would count towards the single read
    // expected below.
    script().forgetCalls();

    restartToTitle();
    answerSheet("confirm");

    EXPECT_EQ(frontPopup(), "");
    EXPECT_EQ(script().calls("backend.friends").size(), 1u);
    EXPECT_THAT(script().calls("social.permission"), IsEmpty());
}

TEST_F(SocialLogin, OnTheDesktopNothingHappens) {
    options.device = host::DeviceKind::Desktop;
    launchAndTapConnect();

    // Calls the service directly, past any button, to show that each entry point does nothing by
    // itself on this device.
    service().logout();
    service().sendRequest("101");
    service().inviteFriends();
    service().share("Level 1", 3);
    service().initAfterLogin();

    EXPECT_EQ(frontPopup(), "");
    EXPECT_EQ(user().sendLives(), 0);
    EXPECT_THAT(script().callNames("social."), IsEmpty());
}

TEST_F(SocialLogin, AWinGoesOntoTheLevelsBoardAndAFailedReadKeepsTheOldRows) {
    launchConnected();
    win(1, 99000, 3);

    restartToTitle();
    host().advance(1);
    // A copy, since the restart below rebuilds the board that it is compared with.
    const auto rows = *LeaderboardManager::instance().getLevelLeaderboards(0);
    ASSERT_EQ(rows.size(), 6u);
    // The player has id 100 and leads the board, which still has six rows.
    EXPECT_EQ(rows[0], (LevelLeaderboardModel{"100", 99000}));
    EXPECT_THAT(script().arguments("backend.saveScore", "attachment"), ElementsAre(R"({"fbId":"100"})"));

    // Saves the new rows before the restart; the failed read can only fall back on rows that were
    // stored.
    GameEventDispatcher::instance().dispatch(EventList::SAVE);
    script().failNext("backend.topScores");
    restartToTitle();
    host().advance(1);
    EXPECT_EQ(*LeaderboardManager::instance().getLevelLeaderboards(0), rows);
}

// A win saves the score under either command, but only END_GAME_COMMAND also posts it. A loss or
// an exit leaves just the backend.insert. The order of the backend calls is compared as well.
TEST_F(SocialLogin, EveryEndOfALevelIsCopiedAndOnlyAWinIsPosted) {
    const struct {
        std::string_view command;
        Value request;
        std::vector<std::string> backendCalls, posts;
    } endings[] = {
        {CommandNames::END_GAME_COMMAND,
         Value::map({{"won", true}}),
         {"backend.saveScore", "backend.insert"},
         {"me/zunzorvelklq:complete"}},
        {CommandNames::END_GAME_COMMAND, Value::map({{"won", false}}), {"backend.insert"}, {}},
        {CommandNames::END_GAME_COMMAND, Value::map({{"exitGame", true}}), {"backend.insert"}, {}},
        {CommandNames::EXIT_GAME_COMMAND, Value::map({{"won", true}}), {"backend.saveScore", "backend.insert"}, {}},
        {CommandNames::EXIT_GAME_COMMAND, Value::map({{"won", false}}), {"backend.insert"}, {}},
    };
    for (const auto& ending : endings) {
        options = {};
        launchConnected();
        game->playLevel(1);
        host().advance(3);
        // Drops the calls of connecting and starting the level, leaving only those caused by the
        // command.
        script().forgetCalls();
        GameEventDispatcher::instance().execute(ending.command, ending.request);
        host().advance(1);

        SCOPED_TRACE(std::string(ending.command) + toJson(ending.request));
        EXPECT_EQ(script().callNames("backend."), ending.backendCalls);
        EXPECT_EQ(script().arguments("social.post", "path"), ending.posts);
        // Each also holds for an empty list, so the endings that save no score pass here.
        EXPECT_THAT(script().arguments("backend.saveScore", "board"), testing::Each("level_0"));
    }
}

TEST_F(SocialLogin, TheConsoleCreatesABoardForEveryLevel) {
    launchToTitle();

    Console::instance().run("createLeadeboardGame");
    host().step();

    const auto boards = script().arguments("backend.createBoard", "board");
    ASSERT_EQ(boards.size(), 80u);
    // Board names count from zero, so the 80 levels end at level_79.
    EXPECT_EQ(boards.front(), "level_0");
    EXPECT_EQ(boards.back(), "level_79");
}

TEST_F(SocialLogin, NoTokenOrKeyIsLoggedSavedOrCopied) {
    // Provokes an error line, because a message about a failed request is a likely place for the
    // token to slip out.
    script().failNext("graph.inbox");
    // The keys are set while the launch is being prepared, so they are in place for everything the
    // game writes afterwards.
    launchConnected([](auto&) { BuildSettings::instance().backend = {"api-secret", "signing-secret"}; });
    win(1, 2000, 2);

    // Joins all that is searched: the stored profile, the first copy sent to the backend, the
    // system trace and the console.
    std::string written = toJson(storedProfile()) + script().arguments("backend.insert", "json").at(0);
    for (const auto& line : host().system().traceLines())
        written += line;
    for (const auto& line : Console::instance().lines())
        written += line.text;

    // Makes sure that the searched text really is part of the token in use. Otherwise its absence
    // below would prove nothing.
    ASSERT_THAT(community().accessToken(), HasSubstr("sandbox-token"));
    EXPECT_THAT(written, HasSubstr("IOError receiving gifts"));
    EXPECT_THAT(written, Not(HasSubstr("sandbox-token")));
    // Both keys end in this text, so one search covers the two.
    EXPECT_THAT(written, Not(HasSubstr("-secret")));
}

} // namespace
