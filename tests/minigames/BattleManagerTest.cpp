/*
 * Plays levels and duels through the host and checks how moves, lives, score and the end of a game
 * follow from each other. A test starts a level on a known board, feeds the blocks that will drop
 * in, makes a swap and then reads the battle, the display or the recorded end requests. The rules
 * object is shared, and the tests that need another win condition set it there. Duels put two
 * players on one board and follow the turn between them.
 */
#include "minigames/BattleRules.h"
#include "minigames/events/GameplayEvent.h"
#include "minigames/match3/events/TutorialEvent.h"
#include "minigames/ui/Hud.h"
#include "sdkController/FlurryManager.h"
#include "support/DuelTest.h"
#include "support/EventLog.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"

using namespace minigames;
using namespace platform;
using namespace zun;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::Ge, testing::IsEmpty, testing::IsSupersetOf,
    testing::Le, testing::Not;

namespace test {
namespace {

class Turns : public LevelTest {
protected:
    static int lives() { return GlobalConfig::userModel().energy(); }

    // Has to come after the level is entered, since the listener is attached to the engine of the
    // running minigame.
    void recordTutorialEvents() {
        minigame().engine().eventDispatcher().addListener(TutorialEvent::TUTORIAL_EVENT, this, &Turns::onTutorialEvent);
    }
    void onTutorialEvent(const TutorialEvent& event) { triggers.push_back(event.gameplayEventName()); }

    // Blue, red, blue replace the three matched reds without forming a new match, so exactly one
    // match is scored.
    void playRedsQuietly() {
        feed("brb");
        level->play(RED_MOVE);
    }

    std::vector<std::string> triggers;
};

TEST_F(Turns, TheBoardIsHandedOverTwoSecondsAfterTheStart) {
    enter({.board = twoMoveBoard(), .moves = 12});
    recordTutorialEvents();
    EXPECT_EQ(level->movesShown(), "12");

    // The two checks stand close on either side of the two seconds: 1.8 and 2.05.
    host().advance(1.8);
    EXPECT_TRUE(minigame().gameplayLocked());
    EXPECT_THAT(triggers, ElementsAre("GAME_INIT"));

    host().advance(0.25);
    EXPECT_FALSE(minigame().gameplayLocked());
    EXPECT_THAT(triggers, ElementsAre("GAME_INIT", "GAME_START", "SWITCH_PLAYERS0", "ACTIONS_COMPLETE"));

    level->waitUntilSettled();
    triggers.clear();
    playRedsQuietly();
    EXPECT_THAT(triggers, ElementsAre("SWAP_START", "SWAP_COMPLETE", "TURNS_LEFT11", "ACTIONS_COMPLETE"));
}

TEST_F(Turns, OnlyAMatchTakesAMoveAndOnlyTheFirstALife) {
    start({.board = twoMoveBoard(), .moves = 10});

    // This swap makes no match and is undone, so the board, the moves and the lives stay as they
    // were.
    level->play({5, 3}, {5, 4});
    EXPECT_EQ(rows(), twoMoveBoard());
    EXPECT_EQ(level->movesShown(), "10");
    EXPECT_EQ(lives(), 5);
    EXPECT_THAT(host().audio().played(), IsSupersetOf({"gemClick_01", "illegalMove_02"}));

    playRedsQuietly();
    EXPECT_EQ(level->movesShown(), "09");
    EXPECT_EQ(lives(), 4);
    EXPECT_EQ(host().audio().timesPlayed("positiveMatch_02"), 1);

    level->play(BLUE_MOVE);
    EXPECT_EQ(level->movesShown(), "08");
    EXPECT_EQ(lives(), 4);
}

TEST_F(Turns, CascadesMultiplyTheScoreAndEarnAShout) {
    start({.board = twoMoveBoard()});
    feed("bbbrrrbrb");
    level->play(RED_MOVE);

    // Three blocks earn 6, multiplied by the step of the chain: the reds give 6, the three blues
    // fed first give 12 and the three reds after them 18. The last three, blue, red, blue, end the
    // chain.
    EXPECT_EQ(battle().score(), 6 + 12 + 18);
    EXPECT_TRUE(player().sees("shout"));
    EXPECT_EQ(host().audio().timesPlayed("zun_vo_ballistic_boundary"), 1);
    EXPECT_EQ(minigame().chainCounter(), 0);
}

TEST_F(Turns, ALossLocksTheBoardUntilMovesAreBought) {
    start({.board = twoMoveBoard(), .moves = 1});
    recordTutorialEvents();
    playRedsQuietly();

    ASSERT_EQ(level->endRequests().size(), 1);
    EXPECT_EQ(level->endRequests()[0]["won"], false);
    EXPECT_EQ(level->endRequests()[0]["score"], 6);
    EXPECT_THAT(triggers, Not(Contains("TURNS_LEFT0")));
    // A plain swipe, because the board is locked and no move is expected to follow.
    level->swipe(BLUE_MOVE.from, BLUE_MOVE.to);
    EXPECT_FALSE(minigame().anyActionsInProgress());

    answer(PopupNames::BUY_MOVES_POPUP, "buyMoves");
    EXPECT_EQ(level->movesShown(), "05");
    level->play(BLUE_MOVE);
    EXPECT_EQ(level->movesShown(), "04");
    // The bought moves continue the same attempt, so the next match costs no second life.
    EXPECT_EQ(lives(), 4);
}

TEST_F(Turns, ALevelWithoutMovesIsLostAtTheFirstAttempt) {
    start({.board = twoMoveBoard(), .moves = 0});
    // The swap makes no match, yet with no moves left it ends the level; a life is spent only by a
    // match, so five remain.
    level->play({5, 3}, {5, 4});

    EXPECT_EQ(level->endRequests().size(), 1);
    EXPECT_TRUE(minigame().gameplayLocked());
    EXPECT_EQ(lives(), 5);
}

TEST_F(Turns, MovesLeftAtAWinBecomeScoreAndBonusBlocks) {
    start({.board = twoMoveBoard(), .moves = 4}, {{.type = "red", .count = 3}});
    const EventLog hudLocks(GameEventDispatcher::instance(), {EventList::LOCK_HUD});
    feed("brb");
    level->swipe(RED_MOVE.from, RED_MOVE.to);
    // Despite its name, moveUsed() holds the moves still to play. It falls to zero here when the
    // three that are left are turned into the bonus.
    player().waitUntil([this] { return battle().moveUsed() == 0; }, "the bonus");

    // The match gives 6 and the three moves 100 each, which makes 306; the icons can add up to 6
    // more, depending on how many have landed.
    EXPECT_THAT(battle().score(), AllOf(Ge(306), Le(312))) << "three icons are worth 2 each when they land";
    EXPECT_EQ(hudLocks.lastData(EventList::LOCK_HUD)["unlock"], false);
    host().advance(1.1);
    EXPECT_EQ(hub().logicManager().getBlocksOfType("cascade").size(), 3);
    EXPECT_EQ(level->board().unrest(), "");

    player().waitUntil(
        [this] {
            // Checked each time the condition is polled, so the board must stay locked throughout
            // the bonus.
            EXPECT_TRUE(minigame().gameplayLocked());
            return battle().gameEnded();
        },
        "the win");
    ASSERT_EQ(level->endRequests().size(), 1);
    EXPECT_EQ(level->endRequests()[0]["won"], true);
    EXPECT_EQ(level->endRequests()[0]["stars"], battle().stars());
    EXPECT_THAT(hub().logicManager().getBlocksWithProperty(BlockProperties::DESTROY_ACTION), IsEmpty());
    EXPECT_EQ(sdkController::FlurryManager::instance().MOVES, 3);
}

TEST_F(Turns, AWinWithTheLastMoveHasNoBonusAndMayHaveNoStar) {
    start({.board = twoMoveBoard(), .moves = 1}, {{.type = "red", .count = 3}});
    // A value other than zero shows that the win really writes the number of moves left.
    sdkController::FlurryManager::instance().MOVES = 7;
    playRedsQuietly();

    ASSERT_EQ(level->endRequests().size(), 1);
    EXPECT_EQ(level->endRequests()[0]["won"], true);
    EXPECT_EQ(level->endRequests()[0]["stars"], 0);
    EXPECT_EQ(sdkController::FlurryManager::instance().MOVES, 0);
    popup(PopupNames::END_GAME_POPUP);
}

TEST_F(Turns, ALevelWithoutObjectivesIsWonAtOnceEvenWithMoreMovesThanBlocks) {
    start({.board = twoMoveBoard(), .moves = 60}, {});

    ASSERT_EQ(level->endRequests().size(), 1);
    // Sixty unused moves at 100 each.
    EXPECT_GE(level->endRequests()[0]["score"].toInt(), 6000);
    EXPECT_EQ(host().audio().timesPlayed("noMatches_caption_Appear_01"), 0);
}

TEST_F(Turns, UnderTheTilesRuleClearingTheLastArmourWins) {
    start({.board = twoMoveBoard(), .armor = {"11"}});
    BattleRules::instance().WIN_CONDITION = WinCondition::Tiles;
    level->play({5, 3}, {5, 4});
    // The armour is still there after a swap without a match, so changing the rule alone must not
    // win the level.
    EXPECT_THAT(level->endRequests(), IsEmpty());

    playRedsQuietly();
    ASSERT_EQ(level->endRequests().size(), 1);
    EXPECT_EQ(level->endRequests()[0]["won"], true);
}

class Duel : public DuelTest {
protected:
    void SetUp() override {
        seatTwo();
        BattleRules::instance().WIN_CONDITION = WinCondition::Pvp;
    }
};

TEST_F(Duel, TheTurnPassesWhenItsMovesAreUsedUp) {
    players().setMultiplayer();
    const EventLog turns(GameEventDispatcher::instance(), {BattleManager::TURN_CHANGE});
    const EventLog sent(battle(), {BattleManager::SEND_MOVE_COORDINATES});
    // The turn change takes one off the curse, which is why 1 is expected below.
    rival->setCurse(2);

    feed("brb");
    level->swipe(RED_MOVE.from, RED_MOVE.to);
    EXPECT_EQ(sent.lastData(BattleManager::SEND_MOVE_COORDINATES)["typeB"], "block-red");
    player().waitUntil([this] { return players().currentPlayer() == rival.get(); }, "the rival's turn");

    EXPECT_EQ(turns.count(BattleManager::TURN_CHANGE), 1);
    // After the swap itself, the end of the turn is sent as a message of its own.
    EXPECT_EQ(sent.lastData(BattleManager::SEND_MOVE_COORDINATES)["type"], "timeUp");
    EXPECT_EQ(battle().playedTurns(), 1);
    EXPECT_EQ(battle().moveUsed(), 1);
    EXPECT_EQ(rival->curse(), 1);
    EXPECT_FALSE(hero->enabled());
    EXPECT_TRUE(minigame().gameplayLocked());

    // The rival may not play until the HUD reports that its turn signal has ended; the test sends
    // that report itself.
    battle().hud()->dispatch(GameplayEvent::TURN_SIGNAL_ANIMATION_END);
    EXPECT_TRUE(rival->enabled());
}

TEST_F(Duel, AFatalBlowIsJudgedOnlyWhenTheBoardIsIdle) {
    // The blow is fatal, but nothing is decided until the hero is enabled. The trace about the
    // missing LOSE sound is what makes the decision visible.
    rival->receiveDamage(100, 100);
    EXPECT_FALSE(host().system().traced("No sound for: LOSE"));

    hero->enable();
    EXPECT_TRUE(host().system().traced("No sound for: LOSE"));
    EXPECT_THAT(level->endRequests(), IsEmpty());
}

TEST_F(Duel, TimeAndMovesCanBeAddedOrRunOut) {
    minigame().dispatch(GameplayEvent::ADD_TIME, Value::map({{"turn", 2}}));
    // The turn began with one move, and two are added.
    EXPECT_EQ(battle().moveUsed(), 3);

    // Running out of time passes the turn even though three moves are left.
    battle().timerUpHandler();
    EXPECT_EQ(players().currentPlayer(), rival.get());
    EXPECT_FALSE(battle().shouldChangePlayer());
}

} // namespace
} // namespace test
