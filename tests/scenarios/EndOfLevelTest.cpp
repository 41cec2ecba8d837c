/*
 * Brings levels to a win, a loss or a quit and checks the popups, the stored profile and the scene
 * that follow. A test enters through enterLevel, which relaunches the game with one small board in
 * all levels, and then either plays that board through the level driver or sends the end-of-level
 * command itself. It answers the popups in the order they come, often down to expectPlainMap. The
 * back-key tests press the key while a popup slides out and compare what comes to the front next.
 * The driver is built on the running game, so it is dropped before a relaunch and made anew
 * afterwards.
 */
#include "platform/ui/PopUpManager.h"
#include "support/EventLog.h"
#include "support/LevelTest.h"
#include "zun/Main.h"
#include "zun/config/CommandNames.h"
#include "zun/config/ControllerNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/GameManager.h"

#include <fmt/format.h>

using namespace platform;
using namespace zun;

namespace {

/// Any win earns one star, and none earns two.
constexpr std::string_view RULES = R"(
    <stars><star><tresh value="1"/></star><star><tresh value="90000"/></star><star><tresh value="99000"/></star></stars>
    <objectives><objective objectiveType="matchType" type="red" assetId="ball" value="{}"/></objectives>)";

/// Every level of the map is the same small board, on which the first move matches three reds.
class EndOfLevel : public test::LevelTest {
protected:
    /// Walks from the title into that level, as a player who has won all before it.
    void enterLevel(int levelNum, int moves = 1, int redsWanted = 99) {
        // With the defaults the only move is spent on three reds where 99 are wanted, so the level
        // is lost. With two moves and three reds wanted, the first move wins and leaves a move
        // over for the bonus.
        const test::TextLevel drawn{
            .board = {"rgryb", "brbgo", "gbopy", "ypgog", "opygb"},
            .moves = moves,
            .extraXml = fmt::format(RULES, redsWanted),
        };
        // The driver was built on the game that the launch is about to replace, so it has to go
        // first. Tests that enter a level several times in a loop depend on this.
        level.reset();
        // The levels are put into the package by the callback that prepares the device. The files
        // count from 0, so level 33 is played from level_32.xml. The map is launched with one win
        // fewer than the level's number, which makes that level the newest one open.
        launchToMap(levelNum - 1, [xml = drawn.toXml()](host::HeadlessHost& device) {
            for (int index = 0; index < MapData::LEVEL_COUNT; ++index)
                device.package().put(fmt::format("assets/levels/level_{}.xml", index), xml);
        });
        level = std::make_unique<host::LevelDriver>(*game);
        playLevel(levelNum);
    }

    // Expects the map to be showing already, and keeps the profile as earlier plays left it,
    // unlike enterLevel.
    void playLevel(int levelNum) {
        game->playLevel(levelNum);
        host().advance(3);
    }

    // Positions are column, then row. The red at column 1 of the second row changes places with
    // the green above it, which turns the top row from "rgryb" into "rrryb".
    void matchReds() { level->play({1, 1}, {1, 0}); }

    // These two speak for the level, so that a test can choose the outcome and its moment.
    static void reportWin(int score, int stars) { report({{"won", true}, {"score", score}, {"stars", stars}}); }
    static void reportLoss() { report({{"won", false}}); }
    // The command is executed directly, so the board need not be finished, and it can be sent at
    // moments when the level would not send it: twice in a row, under a popup or after a quit.
    static void report(std::initializer_list<Value::Entry> request) {
        GameEventDispatcher::instance().execute(CommandNames::END_GAME_COMMAND, Value::map(request));
    }

    // Only raises the question: the caller still has to answer gameplaySettings. The wait lets the
    // fan open far enough for its exit button to be tapped.
    void pressQuitInTheFan() {
        player().tap("settingsButton");
        host().advance(1.1);
        player().tap("gameExitButton");
    }

    // Raises the same question as the fan does, but confirms it too. From here the way leads to
    // the map without the replay popup.
    void quitByBackKey() {
        pressBack();
        popup("gameplaySettings").tap("exitButton");
    }

    // The tap check covers more than the popup check, since a HUD that stayed locked would fail it
    // with no popup in sight.
    void expectPlainMap() {
        game->waitForScene("mapScene");
        EXPECT_EQ(frontPopup(), "");
        EXPECT_TRUE(player().canTap("heardButton"));
    }

    // The stored list counts from 0, so level 33 is read from index 32.
    Value storedLevel(int levelNum) const { return storedProfile()["mapData"]["levels"].at(levelNum - 1); }

    /// Presses the back key on the way out, and expects the popups that come, then a plain map once the start popup
    /// that any of them leads to is closed.
    void expectTheWayOutToReach(const std::vector<std::string>& fronts) {
        // An expected list that is not empty must end in the start popup, because that is the one
        // closed here before the map is checked.
        EXPECT_EQ(pressBackOnTheWayOut(), fronts);
        if (!fronts.empty())
            answer("startPopup", "closeButton");
        expectPlainMap();
    }

    /// Presses the back key while the popup in front slides out, then notes every popup that comes to the front.
    std::vector<std::string> pressBackOnTheWayOut() {
        // A tenth of a second puts the key press inside the slide. The caller must have tapped the
        // popup's button just before.
        host().advance(0.1);
        pressBack();
        std::vector<std::string> fronts;
        // Four seconds are watched frame by frame. A popup is noted when its name differs from the
        // last one noted, so one that stays in front for 200 frames gives one entry. Frames
        // without a popup are skipped, so the same popup going and coming back also gives one
        // entry.
        for (int frame = 0; frame < 4 * 60; ++frame) {
            host().advance(1.0 / 60);
            const auto front = PopUpManager::getCurrentPopup();
            if (front && (fronts.empty() || fronts.back() != front->name()))
                fronts.push_back(front->name());
        }
        return fronts;
    }
};

using WonLevel = EndOfLevel;
using LostLevel = EndOfLevel;
using QuitLevel = EndOfLevel;
/// The back key pressed while a popup slides out, on its way to another scene or not.
using BackKeyOnTheWayOut = EndOfLevel;

TEST_F(WonLevel, LeadsFromTheTitleOverTheMapIntoTheNextLevelAndSurvivesARestart) {
    enterLevel(33, 2, 3);
    EXPECT_FALSE(player().sees("heardButton"));
    matchReds();

    const auto result = popup("endGamePopup");
    // The score comes from the level's own request, since the board is really played here and its
    // points are not fixed by the test.
    const int score = level->endRequests().at(0)["score"].toInt();
    EXPECT_GT(score, 0);
    EXPECT_EQ(result.textOf("headText"), "Level 33");
    EXPECT_EQ(result.textOf("yScore"), fmt::format("Current Score: {}", score));
    EXPECT_EQ(result.textOf("bScore"), fmt::format("Best score: {}", score));
    EXPECT_TRUE(result.sees("star_0"));
    EXPECT_FALSE(result.sees("star_1"));
    EXPECT_EQ(host().audio().timesPlayed("levelComplete_01"), 1);
    result.tap("okButton");

    EXPECT_EQ(popup("startPopup").textOf("headText"), "Level 34");
    EXPECT_EQ(player().textOf("heardButton/label"), "5");
    answer("startPopup", "okButton");
    game->waitForScene("minigameScene");
    level->waitUntilSettled();
    // The current level counts from 0, so 33 is the level titled "Level 34". It has the same board
    // and shows its two moves untouched.
    EXPECT_EQ(GlobalConfig::currentLevel(), 33);
    EXPECT_EQ(level->movesShown(), "02");

    // The restart replaces the game as a launch does, so the driver goes first. What is checked
    // afterwards has come back from the stored profile.
    level.reset();
    restartToMap();
    EXPECT_TRUE(player().sees("level_33/star_0/active"));
    EXPECT_TRUE(player().sees("level_34/active"));
    EXPECT_EQ(storedLevel(33)["score"], score);
    EXPECT_EQ(storedProfile()["completeLevel"], 1);
}

TEST_F(WonLevel, TheBestScoreAndTheMostStarsAreKeptEachOnItsOwn) {
    struct Play {
        int score, stars, bestScore, bestStars;
    };
    enterLevel(33);
    // The third play scores only 800 but earns three stars: the best score stays at 1000 while the
    // stars rise to 3. The fourth does the reverse, with 1200 points and no star, and keeps the
    // three stars.
    for (const Play play : {Play{1000, 2, 1000, 2}, {900, 1, 1000, 2}, {800, 3, 1000, 3}, {1200, 0, 1200, 3}}) {
        reportWin(play.score, play.stars);
        const auto result = popup("endGamePopup");
        EXPECT_EQ(result.textOf("yScore"), fmt::format("Current Score: {}", play.score));
        EXPECT_EQ(result.textOf("bScore"), fmt::format("Best score: {}", play.bestScore));
        // The popup shows the best stars, not those just earned: star_2 is the third one, and it
        // is still seen after the last play, which earned none.
        EXPECT_EQ(result.sees("star_2"), play.bestStars == 3);
        EXPECT_EQ(storedLevel(33)["starsCount"], play.bestStars);
        result.tap("closeButton");
        expectPlainMap();
        // The next round reports its win from inside a level, so the level is entered again from
        // the map.
        playLevel(33);
    }
}

TEST_F(WonLevel, OnlyTheFirstWinOfTheFifthLevelAsksForARating) {
    enterLevel(5);
    reportWin(500, 1);
    answer("endGamePopup", "okButton");
    answer("startPopup", "closeButton");
    // The question for a rating waits until the start popup of the next level is closed.
    answer("rateUsPopup", "later");

    playLevel(5);
    reportWin(600, 1);
    answer("endGamePopup", "closeButton");
    // A second rating popup would be in front here and fail the check.
    expectPlainMap();
}

TEST_F(WonLevel, TheLastLevelLeadsToThePlainMap) {
    enterLevel(80);
    reportWin(500, 3);
    // The same button opens the start popup after other wins, but after level 80 there is no next
    // level to offer.
    answer("endGamePopup", "okButton");

    expectPlainMap();
    EXPECT_TRUE(player().sees("level_80/star_2/active"));
}

TEST_F(WonLevel, CountsOnceAndGivesALifeEvenIfNoneWasTaken) {
    enterLevel(33);
    // Set after the level was entered, so the expected 3 is these two lives and the one for the
    // win. Counting the second win as well would give 4.
    GlobalConfig::userModel().setEnergy(2);
    reportWin(500, 1);
    reportWin(500, 1);
    reportLoss();
    answer("endGamePopup", "closeButton");

    expectPlainMap();
    EXPECT_EQ(storedProfile()["energy"], 3);
}

TEST_F(LostLevel, BuyingMovesResumesPlayWithoutTakingAnotherLife) {
    enterLevel(33);
    matchReds();
    answer("buyMovesPopup", "buyMoves");
    level->waitUntilSettled();
    // The single move of the level was used up, so the five moves shown are the bought ones.
    EXPECT_EQ(level->movesShown(), "05");

    // The moves are looked up again in each round, because the board changes with every match.
    // Five of them spend what was bought and bring the second offer.
    for (int move = 0; move < 5; ++move)
        level->play(level->matchingMoves().at(0));
    EXPECT_EQ(popup("buyMovesPopup").textOf("userHCv"), "75");
    // The player had 100 coins and paid 25. The second loss in the same level leaves the lives at
    // 4, where the first one put them.
    EXPECT_EQ(storedProfile()["coins"], 75);
    EXPECT_EQ(storedProfile()["energy"], 4);
}

TEST_F(LostLevel, DecliningLeadsToTheReplayPopupAndTheCountdown) {
    enterLevel(33);
    matchReds();
    answer("buyMovesPopup", "exitButton");
    answer("replayGamePopup", "replayButton");

    EXPECT_EQ(popup("startPopup").textOf("headText"), "Level 33");
    EXPECT_EQ(player().textOf("heardButton/label"), "4");
    // The lost life starts the countdown to its refill, which has just dropped below thirty
    // minutes.
    EXPECT_THAT(player().textOf("refilLabel"), testing::StartsWith("29:"));
    EXPECT_EQ(storedLevel(34)["unlocked"], false);
}

TEST_F(LostLevel, AtMostOneOfferIsPending) {
    enterLevel(33);
    reportLoss();
    reportLoss();
    popup("buyMovesPopup");
    // Two losses came before the offer was shown and this one comes while it is open. A single
    // purchase still clears them all, with one payment of 25 coins.
    reportLoss();
    answer("buyMovesPopup", "buyMoves");

    EXPECT_EQ(frontPopup(), "");
    EXPECT_EQ(storedProfile()["coins"], 75);
}

TEST_F(LostLevel, TheOfferReturnsAfterEveryTripToTheShopButNeverInALaterLevel) {
    enterLevel(33);
    // One coin short of the price of 25, so the button that buys moves leads to the shop instead.
    GlobalConfig::userModel().setCoins(24);
    reportLoss();
    for (int trip = 0; trip < 2; ++trip) {
        answer("buyMovesPopup", "buyMoves");
        answer("buyCoins", "closeButton");
    }

    answer("buyMovesPopup", "buyMoves");
    // The game is left while the shop is open, with an offer still waiting for the shop to close.
    // Closing it on the map must not bring that offer back.
    report({{"exitGame", true}});
    game->waitForScene("mapScene");
    answer("buyCoins", "closeButton");
    playLevel(33);
    // Asks for the offer by hand in the new level: one left pending from the earlier play would
    // appear now and take the input.
    GameEventDispatcher::instance().dispatch(EventList::SHOW_NO_MOVES_POPUP);
    EXPECT_EQ(frontPopup(), "");
    EXPECT_TRUE(level->takesInput());
}

TEST_F(QuitLevel, TheFanQuitsByWayOfTheReplayPopup) {
    enterLevel(33);
    pressQuitInTheFan();
    // The first round declines the question and play goes on. The two after it confirm, and leave
    // the replay popup once by replaying and once by closing it.
    answer("gameplaySettings", "closeButton");
    EXPECT_EQ(frontPopup(), "");
    EXPECT_TRUE(level->takesInput());

    pressQuitInTheFan();
    answer("gameplaySettings", "exitButton");
    answer("replayGamePopup", "replayButton");
    EXPECT_EQ(popup("startPopup").textOf("headText"), "Level 33");
    answer("startPopup", "okButton");
    host().advance(4);

    pressQuitInTheFan();
    answer("gameplaySettings", "exitButton");
    answer("replayGamePopup", "closeButton");
    expectPlainMap();
}

TEST_F(QuitLevel, TheBackKeySkipsTheReplayPopup) {
    enterLevel(33);
    quitByBackKey();

    expectPlainMap();
    // Leaving by this way costs no life: all five are still there, where a loss that is declined
    // leaves four.
    EXPECT_EQ(storedProfile()["energy"], 5);
}

TEST_F(QuitLevel, ALossUnderTheQuestionOffersNothingOnceTheQuitIsConfirmed) {
    // The offer is still due in the one case, and already queued in the other.
    for (const double secondsBeforeConfirming : {0.1, 1.0}) {
        enterLevel(33);
        pressBack();
        const auto question = popup("gameplaySettings");
        reportLoss();
        host().advance(secondsBeforeConfirming);
        question.tap("exitButton");

        // An offer that outlived the quit would be in front on the map and fail here.
        expectPlainMap();
    }
}

TEST_F(QuitLevel, ALossOnTheWayThroughTheReplayPopupOffersNothing) {
    enterLevel(33);
    pressQuitInTheFan();
    reportLoss();
    host().advance(1);
    answer("gameplaySettings", "exitButton");
    answer("replayGamePopup", "closeButton");

    expectPlainMap();
}

TEST_F(QuitLevel, WhatTheLevelReportsAfterAQuitIsIgnored) {
    enterLevel(33);
    quitByBackKey();
    reportLoss();
    reportWin(500, 1);
    game->waitForScene("mapScene");
    // The scene object is kept to be compared below. If one of the late reports led to the map a
    // second time, a new object would stand in its place.
    const auto map = player().get("mapScene");

    expectPlainMap();
    EXPECT_EQ(player().get("mapScene"), map);
    EXPECT_EQ(storedLevel(34)["unlocked"], false);
}

TEST_F(QuitLevel, ALevelThatIsLeftDuringItsBonusDoesNotLeaveTheHudLocked) {
    // The level runs on for half a second after a quit, which is time enough for its bonus to begin.
    enterLevel(33, 2, 3);
    // The log has to listen before the swipe, since the win and the lock that opens the bonus
    // follow from it.
    const test::EventLog locks(GameEventDispatcher::instance(), {EventList::LOCK_HUD});
    level->swipe({1, 1}, {1, 0});
    player().waitUntil([&] { return locks.count(EventList::LOCK_HUD) > 0; }, "the bonus");
    level->leave();

    expectPlainMap();
}

TEST_F(QuitLevel, AWinUnderTheQuestionStands) {
    enterLevel(33);
    pressQuitInTheFan();
    reportWin(500, 1);
    host().advance(1);
    answer("gameplaySettings", "exitButton");
    answer("replayGamePopup", "closeButton");
    // The win was reported while the question was open, so its result is not lost but comes after
    // the replay popup is closed.
    answer("endGamePopup", "closeButton");

    expectPlainMap();
    EXPECT_EQ(storedLevel(33)["score"], 500);
}

TEST_F(QuitLevel, TheExitCommandGoesStraightToTheMap) {
    enterLevel(33);
    // The request speaks of a win, yet this command shows no result and opens no popup on its way
    // to the map.
    GameEventDispatcher::instance().execute(CommandNames::EXIT_GAME_COMMAND, Value::map({{"won", true}}));

    EXPECT_EQ(frontPopup(), "");
    EXPECT_TRUE(player().sees("level_33/active"));
}

TEST_F(BackKeyOnTheWayOut, PlayOnTheStartPopupLeadsIntoTheLevelWithoutTheMapsQuestion) {
    launchToMap(1);
    game->chooseLevel(2).tap("okButton");

    // The key is pressed between the popup and the level, when the map is still the scene behind
    // and could ask whether to leave the game.
    EXPECT_THAT(pressBackOnTheWayOut(), testing::Not(testing::Contains("exitGamePopup")));
    game->waitForScene("minigameScene");
}

TEST_F(BackKeyOnTheWayOut, EachWayOutOfAWonLevelReachesTheMapWithoutTheLevelsQuestion) {
    // Next and a share lead on to the start popup of the next level.
    for (const auto& [button, fronts] : {std::pair{"okButton", std::vector<std::string>{"startPopup"}},
                                         {"shareButton", {"startPopup"}},
                                         {"closeButton", {}}}) {
        SCOPED_TRACE(button);
        enterLevel(33, 2, 3);
        matchReds();
        popup("endGamePopup").tap(button);

        expectTheWayOutToReach(fronts);
    }
}

TEST_F(BackKeyOnTheWayOut, EachWayOutOfTheReplayPopupReachesTheMapWithoutTheLevelsQuestion) {
    for (const auto& [button, fronts] :
         {std::pair{"replayButton", std::vector<std::string>{"startPopup"}}, {"closeButton", {}}}) {
        SCOPED_TRACE(button);
        enterLevel(33);
        matchReds();
        answer("buyMovesPopup", "exitButton");
        popup("replayGamePopup").tap(button);

        expectTheWayOutToReach(fronts);
    }
}

TEST_F(BackKeyOnTheWayOut, EndingTheGameOnTheOfferLeadsStraightToTheReplayPopup) {
    enterLevel(33);
    matchReds();
    popup("buyMovesPopup").tap("exitButton");

    // The exact list also rules out the level's own question, which a back key pressed in play
    // would bring up.
    EXPECT_EQ(pressBackOnTheWayOut(), std::vector<std::string>{"replayGamePopup"});
    answer("replayGamePopup", "closeButton");
    expectPlainMap();
}

TEST_F(BackKeyOnTheWayOut, AQuitConfirmedByTheBackKeyIsNotAskedAgain) {
    // Once while the question slides out, and once in the moment between its going and the map.
    for (const double secondsAfterConfirming : {0.0, 0.35}) {
        SCOPED_TRACE(secondsAfterConfirming);
        enterLevel(33);
        pressBack();
        popup("gameplaySettings").tap("exitButton");
        host().advance(secondsAfterConfirming);

        EXPECT_THAT(pressBackOnTheWayOut(), testing::IsEmpty());
        expectPlainMap();
    }
}

TEST_F(BackKeyOnTheWayOut, AWonLevelIsNotOfferedToBeQuitWhileItsResultIsOnTheWay) {
    enterLevel(33);
    reportWin(500, 1);

    // The key is pressed before the result has come to the front. The level's question would stand
    // first in this list if the key still reached it.
    EXPECT_EQ(pressBackOnTheWayOut(), std::vector<std::string>{"endGamePopup"});
}

TEST_F(BackKeyOnTheWayOut, WithNoSceneAheadItStillAsksItsQuestion) {
    enterLevel(33);
    pressBack();
    popup("gameplaySettings").tap("closeButton");
    // The counterpart to the tests above: here the closing popup leads nowhere, so the key must
    // work as usual, first in the level and then on the map.
    EXPECT_EQ(pressBackOnTheWayOut(), std::vector<std::string>{"gameplaySettings"});

    answer("gameplaySettings", "closeButton");
    level.reset();
    launchToMap(1);
    game->chooseLevel(2).tap("closeButton");
    EXPECT_EQ(pressBackOnTheWayOut(), std::vector<std::string>{"exitGamePopup"});
}

TEST_F(EndOfLevel, AnalyticsHearsTheLevelsNumberFromTheFlowAndItsIndexFromThePopups) {
    enterLevel(33);
    // Launching and entering the level have made calls of their own, which would otherwise stand
    // at the head of the list.
    host().script().forgetCalls();
    reportWin(500, 1);
    answer("endGamePopup", "closeButton");
    playLevel(33);
    pressQuitInTheFan();
    answer("gameplaySettings", "exitButton");
    answer("replayGamePopup", "replayButton");

    std::vector<std::string> events;
    // An event is reduced to its name and the value of its first parameter. Level 33 therefore
    // appears as 33 where the number is sent and as 32 where the index is.
    for (const Value& call : host().script().calls("analytics.log"))
        events.push_back(call["event"].toText() + " " + call["parameters"].entries().at(0).second.toText());
    EXPECT_THAT(events, testing::ElementsAre("Level_End 33", "Level_Complete 33", "Level_Moves 33",
                                             "Level_Complete_Next 32", "Level_Start 33", "Level_Pop Play",
                                             "Level_Replay 32", "Level_End 33", "Level_Fail 33"));
}

TEST_F(EndOfLevel, ARequestOnTheMapDoesNothingAndCreatesNoLevel) {
    launchToMap();
    reportWin(500, 3);
    GameEventDispatcher::instance().execute(CommandNames::EXIT_GAME_COMMAND);

    expectPlainMap();
    const auto& controllers = Main::instance().gameManager().controllers();
    // Neither request may bring a level's controller to life just to have somebody to handle it.
    EXPECT_EQ(controllers.findLiveController<IController>(ControllerNames::MINIGAME_CONTROLLER), nullptr);
}

} // namespace
