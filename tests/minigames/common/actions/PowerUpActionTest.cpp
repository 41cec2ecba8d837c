/*
 * Plays the power-ups on a live board and checks which cells they clear, when, with what sounds
 * and at what cost. use() taps the button and hands over to pick(), which taps the cells and steps
 * the game until the engine announces a destruction, returned as a Strike. expectPlayableBoard()
 * then confirms that the use left nothing pending. Further tests start the skill actions directly,
 * let a computer or remote player pick, or end the pick early. The aliases of PowerUps run the
 * same fixture under other suite names.
 */
#include "minigames/BattleManager.h"
#include "minigames/common/actions/SkillActionFactory.h"
#include "minigames/common/effects/EffectsController.h"
#include "minigames/consts/ActionNames.h"
#include "minigames/events/GameplayEvent.h"
#include "minigames/match3/animations/AnimationEvent.h"
#include "minigames/match3/data/BlockProperties.h"
#include "minigames/players/Spell.h"
#include "platform/core/FrameLoop.h"
#include "support/PowerUpTest.h"
#include "zun/controller/minigame/MinigameController.h"
#include "zun/event/EventList.h"

#include <span>

using namespace minigames;
using namespace platform;

namespace test {

class PowerUps : public PowerUpTest {
protected:
    /// The first destruction after a pick.
    struct Strike {
        /// The board with a `+` for every block that goes.
        Rows cells;
        // Counted from the last POWERUP_UNLOCK event; it means nothing if that event came before
        // pick() was called.
        double secondsAfterPick = 0;
        bool byMatch = false;
    };

    /// Taps the cells and steps to the destruction.
    Strike pick(std::initializer_list<Cell> cells) {
        std::optional<Strike> strike;
        double pickTime = 0;
        const Object observer;
        bus().addListener(zun::EventList::POWERUP_UNLOCK, &observer, [&] { pickTime = now(); });
        minigame().engine().eventDispatcher().addListener(
            Match3LogicEvent::DESTROYING_BLOCKS, &observer, [&](const Event& event) {
                const auto& destroying = dynamic_cast<const Match3LogicEvent&>(event);
                // The cells are drawn inside the event because draw() needs the nodes the blocks
                // still sit on.
                strike = {draw(destroying.destroyedBlocks), now() - pickTime, destroying.destroyedByMatch};
            });

        for (const Cell cell : cells)
            level->tap(cell);
        // Fails after five seconds, so a use that destroys nothing cannot hang the test. An empty
        // list of cells is allowed and just waits for a destruction already on its way.
        player().waitUntil([&] { return strike.has_value(); }, "the destruction", 5);
        return *strike;
    }

    Strike use(std::string_view powerUp, std::initializer_list<Cell> cells) {
        player().tap(powerUp);
        return pick(cells);
    }

    SkillActionPtr action(std::string_view name, const Value& params = {}) {
        return SkillActionFactory::createAction(name, params, minigame());
    }

    // Casts the spell of the player whose turn it is, without the button, so it also serves
    // players who are not controlled by the user.
    void cast(std::string_view powerUp) { currentPlayer().castSpell(*currentPlayer().getSpellByTypeId(powerUp), true); }

    // Two more seconds pass after the board has settled so that late effects can end. Then input
    // is open, no turn lock or picker is left, and the count of unfinished picks is back to zero.
    void expectPlayableBoard() {
        level->waitUntilSettled();
        host().advance(2);
        EXPECT_TRUE(level->takesInput());
        EXPECT_FALSE(turnIsHeld());
        EXPECT_EQ(level->board().unrest(), "");
        EXPECT_FALSE(pickerIsOpen());
        EXPECT_EQ(NodePointer::inProgress(), 0);
    }

    // Compared before and after a use to show that its pictures were taken off the stage again.
    int propsOnStage() const { return minigame().effectsController().topLayer()->numChildren(); }

private:
    static double now() { return FrameLoop::instance().elapsedMilliseconds() / 1000; }

    Rows draw(const BlockList& blocks) const {
        Rows cells(hub().gridHelper.gridHeight(), std::string(hub().gridHelper.gridWidth(), '.'));
        for (const BlockPtr& block : blocks) {
            // The map goes from node to cell, and at() throws for a block whose node is not on the
            // grid.
            const Cell cell = hub().gridHelper.map().at(block->parentNode());
            cells[cell.row][cell.column] = '+';
        }
        return cells;
    }
};

TEST_F(PowerUps, EachClearsItsCellsAtItsTimeAndCostsNoMove) {
    struct Case {
        std::string_view powerUp;
        double seconds;
        Rows cells;
        std::vector<std::string> sounds;
    };
    // All five are aimed at the red block at (2, 2). The wave takes its row, the carpet its
    // column, the horn the block alone and the balloon the square of three by three around it. The
    // clown takes all blocks of the picked colour: row 6 has red at columns 0, 1 and 6, hence
    // "++....+".
    const std::vector<Case> cases{
        {WAVE,
         1.65,
         {".......", ".......", "+++++++", ".......", ".......", ".......", "......."},
         {"mexicanWave_01", "crowdCheer_03", "row_column_destroy_01"}},
        {CARPET, 1.4, Rows(7, "..+...."), {"bannerUse_01", "row_column_destroy_01"}},
        {CLOWN, 0.91, {"+.....+", "....+..", "..+....", "+.....+", "....+..", "..+....", "++....+"}, {"clown_use_01"}},
        {HORN,
         0.9,
         {".......", ".......", "..+....", ".......", ".......", ".......", "......."},
         {"gemBlownOutByHorn_02", "hornEntry_01", "airHorn_01"}},
        {BALLOON,
         0.23,
         {".......", ".+++...", ".+++...", ".+++...", ".......", ".......", "......."},
         {"balloonExplode_01v2", "row_column_destroy_01"}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.powerUp);
        start({.board = quietBoard()});
        const int props = propsOnStage();

        const Strike strike = use(expected.powerUp, {{2, 2}});
        EXPECT_EQ(strike.cells, expected.cells);
        // The destruction may fall up to two frames away from the expected time.
        EXPECT_NEAR(strike.secondsAfterPick, expected.seconds, 2 * FrameLoop::STEP_SECONDS);
        EXPECT_FALSE(strike.byMatch);
        EXPECT_TRUE(zun::GlobalConfig::getPowerupObject(expected.powerUp));
        for (const std::string& sound : expected.sounds)
            EXPECT_EQ(host().audio().timesPlayed(sound), 1) << sound;

        expectPlayableBoard();
        EXPECT_EQ(propsOnStage(), props);
        // Neither a move nor energy is spent; the one cost is a power-up, which takes the stock
        // from 5 to 4.
        EXPECT_EQ(level->movesShown(), "20");
        EXPECT_EQ(user().energy(), 5);
        EXPECT_EQ(stock(expected.powerUp), 4);
    }
}

TEST_F(PowerUps, AllSixServeAgainAndAgainInOneLevel) {
    start({.board = Rows(8, "........")});
    for (int round = 0; round < 3; ++round) {
        for (const std::string_view powerUp : zun::GlobalConfig::POWERUP_IDS) {
            SCOPED_TRACE(powerUp);
            player().tap(powerUp);
            // The target moves with the round: (0, 7), (1, 6), then (2, 5). The swapper needs a
            // second cell, taken from the last column.
            level->tap({round, 7 - round});
            if (powerUp == SWAPPER)
                level->tap({7, round});
            EXPECT_TRUE(turnIsHeld());
            expectPlayableBoard();
            // Each round takes one of each kind, so the stock reads 4, 3 and 2.
            EXPECT_EQ(stock(powerUp), 4 - round);
        }
    }
    // After eighteen uses an ordinary move is the first to count, from 20 to 19.
    level->play(level->matchingMoves().at(0));
    EXPECT_EQ(level->movesShown(), "19");
}

TEST_F(PowerUps, ACagedTargetLosesItsCageAndStaysWhole) {
    for (const std::string_view powerUp : {WAVE, CARPET, CLOWN, HORN, BALLOON}) {
        SCOPED_TRACE(powerUp);
        start({.board = quietBoardWith({{{3, 6}, 'G'}})});
        // The pointer is fetched before the strike so that the checks afterwards look at the same
        // block, whatever happens to the cells.
        const BlockPtr caged = block(3, 6);
        const Rect picture = caged->graphic()->bounds();

        const Strike strike = use(powerUp, {{3, 6}});
        // The strike does not list the caged block: the hit uses up its armour instead. The
        // destruction event comes all the same, even for the horn, whose single target is this
        // block.
        EXPECT_EQ(strike.cells[6][3], '.');
        EXPECT_EQ(caged->armorLevel(), 0);
        EXPECT_EQ(caged->graphic()->bounds(), picture);
        if (powerUp == HORN) {
            // On a caged block the horn strikes at 0.7 seconds, earlier than the 0.9 it needs for
            // a plain one.
            EXPECT_NEAR(strike.secondsAfterPick, 0.7, 2 * FrameLoop::STEP_SECONDS);
        }
        expectPlayableBoard();
    }
}

TEST_F(PowerUps, TheWaveSparesADeliverySetsOffASpecialAndSpreadsFromThePick) {
    start({.board = quietBoardWith({{{0, 2}, '1'}, {{6, 2}, '|'}})});
    // Both blocks are fetched first, because the wave empties their cells and the delays are read
    // from the blocks afterwards.
    const BlockPtr picked = block(2, 2);
    const BlockPtr threeCellsAway = block(5, 2);

    // The '1' at column 0 stays although it lies in the row, and the '|' at column 6 is set off
    // and takes its whole column along.
    EXPECT_EQ(use(WAVE, {{2, 2}}).cells,
              (Rows{"......+", "......+", ".++++++", "......+", "......+", "......+", "......+"}));
    EXPECT_EQ(picked->destroyDelay(), 0);
    // The delay grows with the distance from the pick: none at the picked block, 0.0008 * 3 * 71 =
    // 0.1704 three cells away.
    EXPECT_NEAR(threeCellsAway->destroyDelay(), 0.0008 * 3 * 71, 1e-9);
}

TEST_F(PowerUps, TheBalloonTakesItsRadiusFromTheCallThenFromItsDescription) {
    start({.board = quietBoard()});
    const SkillActionPtr balloon = action(ActionNames::ACTION_DESTROY_BOARD_AREA, Value::map({{"radius", 3}}));
    // The radius in the call wins over the 3 of the description. From the corner (6, 0), radius 1
    // reaches the two direct neighbours but not the diagonal one.
    balloon->execute(Value::map({{"radius", 1}}));
    EXPECT_EQ(pick({{6, 0}}).cells,
              (Rows{".....++", "......+", ".......", ".......", ".......", ".......", "......."}));

    level->waitUntilSettled();
    // The earlier value must not stick: a call without parameters falls back to 3 and reaches as
    // far as (4, 0) and (6, 2).
    balloon->execute();
    EXPECT_EQ(pick({{6, 0}}).cells,
              (Rows{"....+++", ".....++", "......+", ".......", ".......", ".......", "......."}));
}

TEST_F(PowerUps, WithoutATargetTheUseStillEnds) {
    for (const std::string_view powerUp : {WAVE, CARPET, CLOWN, BALLOON}) {
        SCOPED_TRACE(powerUp);
        start({.board = quietBoard()});
        const EventLog requests(minigame().engine().eventDispatcher(), {Match3LogicEvent::BLOCKS_TO_DESTROY});
        player().tap(powerUp);
        // The targets are taken away while the picker is already open, so the use has begun and
        // finds nothing when the cell is tapped.
        for (const BlockPtr& any : hub().logicManager().blockList())
            any->setDestroyable(false);

        level->tap({2, 2});
        // A use without a target ends within 0.3 seconds, sends no destruction request and does
        // not play the carpet's sound.
        host().advance(0.3);
        EXPECT_TRUE(level->takesInput());
        EXPECT_TRUE(requests.types().empty());
        EXPECT_EQ(host().audio().timesPlayed("bannerUse_01"), 0);
        EXPECT_EQ(zun::GlobalConfig::getPowerupObject(powerUp), powerUp != CLOWN);
    }
}

TEST_F(PowerUps, APowerUpCanWinTheLevel) {
    // The goal is one red block, which the horn removes at (2, 2). The level must end as won
    // although its single move was not played.
    start({.board = quietBoard(), .moves = 1}, {{.type = "red", .count = 1}});
    use(HORN, {{2, 2}});
    level->waitUntilSettled();

    ASSERT_EQ(level->endRequests().size(), 1);
    EXPECT_EQ(level->endRequests()[0]["won"], true);
}

TEST_F(PowerUps, AShowStandsStillInAPauseAndEndsWithItsLevel) {
    start({.board = quietBoard()});
    for (const std::string_view powerUp : zun::GlobalConfig::POWERUP_IDS) {
        SCOPED_TRACE(powerUp);
        player().tap(powerUp);
        level->tap({2, 2});
        host().advance(0.1);
        level->controller().pause();
        // Three seconds are longer than the slowest show, 1.65 seconds, so an unchanged board
        // proves that the pause stops the clock of the show.
        host().advance(3);
        EXPECT_EQ(rows(), quietBoard());

        // The level is left in the middle of a show, or for the swapper between its two picks. The
        // next entry must start with nothing left over from it.
        level->leave();
        level->enter(levelIndex);
        expectPlayableBoard();
    }
    // Here the picker is open with no cell chosen; leaving has to end that pick as well.
    player().tap(WAVE);
    level->leave();
    EXPECT_EQ(NodePointer::inProgress(), 0);
}

using Swapper = PowerUps;

TEST_F(Swapper, ExchangesAnyTwoBlocksWithoutCombiningThem) {
    start({.board = quietBoardWith({{{0, 0}, '='}, {{6, 6}, '*'}, {{3, 3}, 'G'}, {{4, 6}, '#'}})});
    for (const auto& [first, second] : {std::pair<Cell, Cell>{{0, 0}, {6, 6}}, {{3, 3}, {4, 6}}}) {
        player().tap(SWAPPER);
        level->tap(first);
        // A second tap on the same cell does not count as the second pick: the block stays frozen
        // and waits for another cell.
        level->tap(first);
        EXPECT_TRUE(block(first.column, first.row)->isFrozen());
        level->tap(second);
        expectPlayableBoard();
    }
    // The pairs have changed places and nothing went off, neither the two specials nor the caged
    // block, and no move was spent.
    EXPECT_EQ(rows(), quietBoardWith({{{0, 0}, '*'}, {{6, 6}, '='}, {{3, 3}, '#'}, {{4, 6}, 'G'}}));
    EXPECT_EQ(level->movesShown(), "20");
}

TEST_F(Swapper, ARunThatItMakesScoresAsTheFirstCascade) {
    start({.board = quietBoard()});
    // The red block from (6, 0) lands beside the two reds in row 6 and completes a run of three.
    const Strike strike = use(SWAPPER, {{6, 0}, {2, 6}});

    EXPECT_EQ(strike.cells[6], "+++....");
    EXPECT_TRUE(strike.byMatch);
    EXPECT_NEAR(strike.secondsAfterPick, 0.1, FrameLoop::STEP_SECONDS);
    EXPECT_EQ(host().audio().timesPlayed("bannerUse_01"), 1);
    // A run of three made by a normal swap scores 6; as the first cascade it counts double.
    EXPECT_EQ(battle().score(), 12);
    expectPlayableBoard();
}

TEST_F(Swapper, TakingAwayTheLastMoveBringsAReshuffle) {
    start({.board = quietBoard()});
    const EventLog events(minigame().engine().eventDispatcher(), {Match3LogicEvent::NO_SOLUTION});
    player().tap(SWAPPER);
    // Exchanging these two cells leaves the quiet board without a matching move. Half a second
    // later the reshuffle is still running, so the button must refuse a tap until the board is
    // playable again.
    level->tap({1, 6});
    level->tap({1, 0});
    host().advance(0.5);

    EXPECT_EQ(events.count(Match3LogicEvent::NO_SOLUTION), 1);
    EXPECT_FALSE(player().canTap(SWAPPER));
    expectPlayableBoard();
    EXPECT_FALSE(level->matchingMoves().empty());
    EXPECT_TRUE(player().canTap(SWAPPER));
}

TEST_F(Swapper, PutBackBetweenItsPicksItGivesTheFirstOneBack) {
    start({.board = quietBoard()});
    player().tap(SWAPPER);
    level->tap({3, 3});
    ASSERT_TRUE(turnIsHeld());
    // A tap on the button between the picks cancels the use: the first block is unfrozen, and the
    // stock stays at 5 because nothing was spent.
    player().tap(SWAPPER);

    EXPECT_FALSE(block(3, 3)->isFrozen());
    EXPECT_EQ(stock(SWAPPER), 5);
    expectPlayableBoard();
}

using PowerUpsInADuel = PowerUps;

TEST_F(PowerUpsInADuel, TheComputerPicksAtOnce) {
    start({.board = Rows(8, "........")});
    // The minimum delay does not hold these picks back: the turn is held straight after the cast,
    // with no frame in between and no picker shown.
    battle().setAI(currentPlayer(), Value::map({{"minDelay", 1000}}));
    for (const std::string_view powerUp : zun::GlobalConfig::POWERUP_IDS) {
        SCOPED_TRACE(powerUp);
        cast(powerUp);
        EXPECT_TRUE(turnIsHeld());
        EXPECT_FALSE(pickerIsOpen());
        EXPECT_EQ(NodePointer::inProgress(), 0);
        player().waitUntil([&] { return !minigame().anyActionsInProgress(); }, "the end of the use");
        EXPECT_TRUE(zun::GlobalConfig::getPowerupObject(powerUp));
    }
}

TEST_F(PowerUpsInADuel, TheComputerGivesUpWhenItHasNothingLeftToDraw) {
    start({.board = quietBoard()});
    battle().setAI(currentPlayer(), Value::map({{"minDelay", 1000}}));
    const NodeList& nodes = hub().nodesList;
    // Bars all blocks but those of the first and last node. The subtraction needs a board of at
    // least two nodes.
    for (const Node* any : std::span(nodes).subspan(1, nodes.size() - 2))
        any->block()->addProperty(BlockProperties::INDESTRUCTIBLE);

    cast(SWAPPER);
    // One click means one pick: the swapper draws its first block, finds no second one and has to
    // release the turn.
    EXPECT_EQ(host().audio().timesPlayed("gemClick_01"), 1);
    EXPECT_FALSE(turnIsHeld());

    // With the first node barred too, the last one alone does not give the computer a pick, so
    // both uses end at once and the board stays as it was.
    nodes.front()->block()->addProperty(BlockProperties::INDESTRUCTIBLE);
    cast(WAVE);
    action(ActionNames::ACTION_SELECT_AND_CHANGE)->execute();
    EXPECT_FALSE(turnIsHeld());
    EXPECT_EQ(NodePointer::inProgress(), 0);
    EXPECT_EQ(rows(), quietBoard());
}

TEST_F(PowerUpsInADuel, ARemotePickIsAwaitedAndHoldsTheTurnLikeAnyOther) {
    start({.board = quietBoard()});
    // A player who is neither controlled by the user nor given an AI waits for the pick to arrive
    // over the bus.
    currentPlayer().userControlled = false;
    const EventLog releases(minigame().abilitiesController(), {GameplayEvent::END_OFF_TURN_LOCK_OFF});
    cast(BALLOON);
    // An event without a node id and one with an unknown id are both ignored; the pick stays open
    // and the turn is not held yet.
    bus().dispatch(GameplayEvent::REMOTE_NODE_POINTED);
    bus().dispatch(GameplayEvent::REMOTE_NODE_POINTED, 9999);
    EXPECT_FALSE(turnIsHeld());

    bus().dispatch(GameplayEvent::REMOTE_NODE_POINTED, node(0, 0)->id());
    EXPECT_TRUE(turnIsHeld());
    // The pick has already been made, so no cells are passed. At the corner the square is cut down
    // to two by two, and the lock is released once for the whole use.
    EXPECT_EQ(pick({}).cells, (Rows{"++.....", "++.....", ".......", ".......", ".......", ".......", "......."}));
    EXPECT_EQ(releases.types().size(), 1);
}

TEST_F(PowerUpsInADuel, APickIsReportedAndTheEndOfTheTurnClosesThePicker) {
    start({.board = quietBoard()});
    const EventLog events(bus(),
                          {AnimationEvent::PAUSE_HINT, AnimationEvent::RESUME_HINT, GameplayEvent::NODE_POINTED});
    use(CARPET, {{4, 1}});
    // The hint is paused while the player picks and resumes after the pick has been reported.
    EXPECT_EQ(events.types(), (std::vector<std::string>{"PAUSE_HINT", "NODE_POINTED", "RESUME_HINT"}));
    EXPECT_EQ(events.lastData(GameplayEvent::NODE_POINTED)["nodeId"], node(4, 1)->id());

    level->waitUntilSettled();
    player().tap(WAVE);
    EXPECT_EQ(NodePointer::inProgress(), 1);
    // A turn change has to close an open picker; the next tap on the wave then starts no new pick.
    bus().dispatch(BattleManager::TURN_CHANGE);
    EXPECT_FALSE(pickerIsOpen());
    player().tap(WAVE);
    EXPECT_EQ(NodePointer::inProgress(), 0);
}

using BlockChanges = PowerUps;

TEST_F(BlockChanges, TheCheatReplacesThePickedBlockAndMatchesNothing) {
    start({.board = quietBoard()});
    bus().dispatch(zun::MinigameController::CHEAT_CHANGE_BLOCK, "block-red");
    EXPECT_TRUE(turnIsHeld());
    level->tap({2, 6});
    host().advance(0.3);

    // Three reds now stand side by side, but the cheat does not look for matches, so they stay.
    // The count of 49 blocks, 7 * 7, shows that the old block was replaced and not kept
    // underneath.
    EXPECT_EQ(rows()[6], "rrrgbpr");
    EXPECT_EQ(block(2, 6)->alpha(), 1);
    EXPECT_EQ(hub().logicManager().blockList().size(), 49);
    EXPECT_TRUE(level->takesInput());
}

TEST_F(BlockChanges, APickOfALockedNodeChangesNothingAndFreesTheBoard) {
    start({.board = quietBoard()});
    bus().dispatch(zun::MinigameController::CHEAT_CHANGE_BLOCK, "block-rainbow");
    // The node is locked after the picker has opened and just for the tap, so the pick is accepted
    // but cannot be carried out. The use must still let go of the board.
    node(3, 3)->setLocked(true);
    level->tap({3, 3});
    node(3, 3)->setLocked(false);

    EXPECT_EQ(rows(), quietBoard());
    expectPlayableBoard();
}

TEST_F(BlockChanges, ASwapActionIsAddedToThePickedBlockAlone) {
    start({.board = quietBoard()});
    const SkillActionPtr addSwap = action(ActionNames::ACTION_ADD_SWAP_TO_BLOCK);
    addSwap->execute();
    level->tap({0, 0});

    // Exactly one block carries the swap action, and its type is unchanged: the property is added
    // to the block instead of replacing it.
    EXPECT_EQ(hub().logicManager().getBlocksWithProperty(BlockProperties::SWAP_ACTION), BlockList{block(0, 0)});
    EXPECT_EQ(block(0, 0)->typeId(), "block-red");
    expectPlayableBoard();
}

} // namespace test
