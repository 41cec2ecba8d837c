/*
 * Plays whole turns on small boards: a swap, its match or its way back, the destruction, the
 * refill and the cascades that follow, up to the search for a next move. start() lays a board,
 * logs the engine's main events and begins to drive it; a test then sends requests, steps frames
 * or settles, and compares rows and events. Many tests cut in halfway, because animations, delays
 * and refills overlap and each has to release its nodes exactly when it is done.
 */
#include "minigames/match3/animations/AnimationController.h"
#include "minigames/match3/animations/AnimationEvent.h"
#include "minigames/match3/events/TutorialEvent.h"
#include "minigames/match3/utils/LevelClock.h"
#include "support/BoardTest.h"
#include "support/EventLog.h"
#include "utils/Random.h"

using namespace minigames;
using namespace platform;
using namespace testing;
using test::EventLog;
using test::Rows;

namespace {

using Logic = Match3LogicEvent;

/// Swapping (2, 1) down completes the reds of the last row.
const Rows ONE_MOVE{"gbyo", "ygrb", "rrop"};

// Notes the kinds that the engine reports and never calls the goals complete, so play goes on.
struct Objectives : IObjectiveController {
    bool updateObjectiveProgress(std::string_view kind, std::string_view, Point, double) override {
        ticks.emplace_back(kind);
        return true;
    }
    bool allComplete() const override { return false; }
    void clean() override {}

    std::vector<std::string> ticks;
};

// Claims any swap for itself, as a special pair of blocks would.
struct SwapTaker : ISwapBlocksObserver {
    bool checkSwap(const BlockList&) override { return true; }
    void clean() override {}
};

struct ExtraBlocks : IDestroyBlocksObserver {
    void concatExtraBlocks(GroupList& groups, bool) override {
        // Adds each extra block as a group of its own. The list is emptied as it is read, so a
        // second call adds nothing.
        for (const BlockPtr& block : std::exchange(extra, {}))
            groups.push_back({block});
    }
    void clean() override {}
    void onInitFill() override {}

    BlockList extra;
};

class EngineCycle : public test::BoardTest {
protected:
    // May be called repeatedly in a test. The log is made anew each time, as it has to listen to
    // the dispatcher of the engine just laid, and driving begins once it listens.
    void start(const test::TextLevel& level, int seed = 0) {
        lay(level, seed);
        // Events outside this list, such as BLOCKS_TO_DESTROY, do not appear in the exact
        // sequences that the tests compare.
        log = std::make_unique<EventLog>(
            engine->eventDispatcher(),
            std::initializer_list<std::string_view>{Logic::BLOCKS_MATCH_AFTER_SWAP, Logic::NO_MATCH_AFTER_SWAP,
                                                    Logic::SWAP_COMPLETE_NO_MATCH, Logic::OBSERVERS_UPDATE,
                                                    Logic::DESTROYING_BLOCKS, Logic::REFILL_ANIMATION_COMPLETE,
                                                    Logic::NO_SOLUTION, TutorialEvent::TUTORIAL_EVENT});
        drive();
    }

    /// Something that a hasty player, or a power-up, might do at any moment.
    void meddle(utils::Random& dice) {
        const NodeList& nodes = hub().nodesList;
        const Node& node = *nodes[dice.nextMax(static_cast<int>(nodes.size()))];
        const Point steps[]{{30, 0}, {-30, 0}, {0, 30}, {0, -30}};
        // Of ten choices, two tap, four drag, two destroy after a delay, one replaces a block and
        // one plays a valid move. A choice from 6 to 8 that meets an empty node falls through to
        // the valid move.
        const int choice = dice.nextMax(10);
        if (choice < 2) {
            player.tapAt(node.globalPosition());
        } else if (choice < 6) {
            player.drag(node.globalPosition(), node.globalPosition() + steps[dice.nextMax(4)], 1);
        } else if (choice < 8 && node.block()) {
            // Up to a third of a second, or 20 frames, while at most 11 pass before the next
            // action. Destructions therefore overlap with what follows.
            node.block()->setDestroyDelay(dice.random() / 3);
            engine->requestDestruction({{node.block()}});
        } else if (const BlockPtr old = node.block(); choice == 8 && old) {
            // As a long match leaves a special block in the place of one of its own.
            engine->requestDestruction({{old}});
            // Replaces the block only if the request really took it and it still has its node; a
            // cage, for example, merely loses its fence.
            if (!old->destroyable() && old->parentNode())
                engine->replaceBlock(old, "block-red-bomb");
        } else if (const auto move = refill().validate(logic().blockList(), 3)) {
            engine->requestSwap(move->block, move->neighbour);
        }
        host.step(dice.nextMax(12));
    }

    std::unique_ptr<EventLog> log;
};

// Both maps are seven by seven. A backslash takes two characters in the source, so "\\/....." is
// seven cells wide as well.
const test::TextLevel ROUGH_BOARD{
    .board = {"..-....", "...R...", ".~..-..", ".~.....", "..G..^.", "-......", "...#..-"},
    .slides = {".......", "..V....", ".......", "....\\..", "\\/.....", "......\\"},
    .colours = {"red", "green", "blue", "yellow"},
};

TEST_F(EngineCycle, AMatchingSwapDestroysRefillsAndSettles) {
    start({ONE_MOVE});
    // New blocks are handed out from the right column to the left: 1 lands in column 2 and 3 in
    // column 0, hence "321o" below.
    feed("123");
    const BlockPtr movedOnto = block(2, 2);
    const BlockPtr pickedFirst = block(2, 1);
    // The block picked first is passed second, as the touch controller does, and it is the one
    // that counts as moved last.
    engine->requestSwap(movedOnto, pickedFirst);
    EXPECT_EQ(engine->findLatesMoved({movedOnto, pickedFirst}), pickedFirst);
    settle();

    // The three reds of the last row go, the two rows above them sink by one, and the fed blocks
    // fill the top. Column 3 stays as it was.
    EXPECT_THAT(board().rows(), ElementsAre("321o", "gbyb", "ygop"));
    EXPECT_THAT(log->types(), ElementsAre("TUTORIAL_EVENT", "blocksMatchAfterSwap", "destroyingBlocks",
                                          "TUTORIAL_EVENT", "refillAnimationComplete", "noSolution"));
    EXPECT_EQ(hub().chainCouter, 0);
}

TEST_F(EngineCycle, AFailedSwapGoesOutAndBackInThreeTenthsEachWay) {
    start({ONE_MOVE});
    const BlockPtr green = block(0, 0);
    engine->requestSwap(block(1, 0), green);

    // 0.3 seconds are 18 frames. After 17 nothing is decided; the next one brings the block to its
    // new node and the verdict.
    host.step(17);
    EXPECT_EQ(log->count(Logic::NO_MATCH_AFTER_SWAP), 0);
    host.step();
    EXPECT_EQ(green->position(), node(1, 0).position());
    EXPECT_EQ(log->count(Logic::NO_MATCH_AFTER_SWAP), 1);
    host.step(18);

    EXPECT_EQ(board().unrest(), "");
    EXPECT_EQ(board().rows(), ONE_MOVE);
    // NO_MATCH_AFTER_SWAP comes once when the swap has gone out and once more when it is back.
    EXPECT_THAT(log->types(), ElementsAre("TUTORIAL_EVENT", "NO_MATCH_AFTER_SWAP", "TUTORIAL_EVENT",
                                          "NO_MATCH_AFTER_SWAP", "swapCompleteNoMatch"));
}

TEST_F(EngineCycle, ASwapOfAStaticLockedOrFrozenBlockIsRefused) {
    start({ONE_MOVE});
    // Each column gets a different obstacle, so the three refusals below have three separate
    // reasons.
    block(0, 0)->addProperty(BlockProperties::STATIC);
    node(1, 0).setLocked(true);
    block(2, 0)->freeze();

    for (int column = 0; column < 3; ++column)
        EXPECT_FALSE(engine->swapBlocks({block(column, 0), block(column, 1)}));
    EXPECT_THAT(log->types(), AllOf(SizeIs(3), Each("NO_MATCH_AFTER_SWAP")));
    EXPECT_FALSE(hub().animationController().anyAnimationInProgress());
}

TEST_F(EngineCycle, EachCascadeRaisesTheChainCounter) {
    start({ONE_MOVE});
    // The purples land side by side in the top row and match, which is the first cascade; the
    // blues do the same for the second. The digits then match nothing.
    feed("ppp"
         "bbb"
         "123");
    engine->requestSwap(block(2, 2), block(2, 1));
    settle();

    EXPECT_EQ(hub().chainCouter, 2);
    EXPECT_EQ(board().rows().front(), "321o");
}

TEST_F(EngineCycle, AnObserverThatTakesTheSwapLeavesGroupsToTheCascade) {
    start({ONE_MOVE});
    feed("123");
    hub().swapObserversList = {create<SwapTaker>()};
    engine->requestSwap(block(2, 2), block(2, 1));
    settle();

    EXPECT_EQ(log->count(Logic::OBSERVERS_UPDATE), 1);
    EXPECT_EQ(log->count(Logic::BLOCKS_MATCH_AFTER_SWAP), 0);
    // The same swap with the same fed blocks ends at 0 when no observer takes it. Here the reds go
    // as part of a cascade and are counted.
    EXPECT_EQ(hub().chainCouter, 2);
}

TEST_F(EngineCycle, AMatchIfSwapBlockMatchesOnlyWhenItIsSwapped) {
    start({ONE_MOVE});
    const BlockPtr sleeper = block(2, 1);
    sleeper->addProperty(BlockProperties::MATCH_IF_SWAP);
    sleeper->addProperty(BlockProperties::MATCH_NONE);
    // The forecast already respects MATCH_NONE and finds no group, while the real swap below
    // destroys the block.
    EXPECT_THAT(refill().getGroupsAfterSwap(sleeper, block(2, 2)), IsEmpty());

    engine->requestSwap(block(2, 2), sleeper);
    host.advance(0.3);
    EXPECT_FALSE(sleeper->destroyable());
}

TEST_F(EngineCycle, TheCallersListEndsAsWhatWasDestroyed) {
    start({{"gbyo", "yGrb", "rrop"}});
    const auto objectives = create<Objectives>();
    const auto observer = create<ExtraBlocks>();
    hub().objectiveController = objectives;
    hub().destroyObservers = {observer};
    const BlockList top{block(0, 0), block(1, 0), block(2, 0), block(3, 0)};
    observer->extra = {top[3]};

    // The cage leaves the first group and merely opens, so G becomes g. The second group repeats a
    // block of the first and is dropped whole, so b and y stay. The observer's block follows as a
    // group of its own.
    GroupList groups{{top[0], block(1, 1)}, {top[1], top[0], top[2]}};
    engine->destroyBlocks(groups);

    EXPECT_THAT(groups, ElementsAre(ElementsAre(top[0]), ElementsAre(top[3])));
    EXPECT_THAT(board().rows(), ElementsAre("_by_", "ygrb", "rrop"));
    EXPECT_FALSE(block(1, 1)->hasProperty(BlockProperties::GHOST));
    EXPECT_THAT(objectives->ticks, ElementsAre("cage"));
}

TEST_F(EngineCycle, AHitThatOnlyBreaksACageSettlesAtOnce) {
    start({{"gbyo", "yGrb", "rrop"}});
    engine->requestDestruction({{block(1, 1)}});
    // No node became empty, so the cycle is complete without a single frame.
    EXPECT_THAT(log->types(), ElementsAre("destroyingBlocks", "refillAnimationComplete"));
}

TEST_F(EngineCycle, OverlappingDestructionsShareOneRefillAndSkipARepeatedBlock) {
    start({ONE_MOVE});
    feed("12");
    const BlockPtr slow = block(0, 0);
    slow->setDestroyDelay(0.5);
    engine->requestDestruction({{slow}});
    GroupList again{{slow, block(1, 0)}};
    engine->destroyBlocks(again);
    // The slow block is already on its way out from an earlier call. That removes it alone from
    // the group, and its partner is still destroyed.
    EXPECT_THAT(again, ElementsAre(SizeIs(1)));

    host.advance(0.5);
    // The quick block's node is still empty too: the refill has waited for the slow one and then
    // serves both.
    EXPECT_EQ(board().rows().front(), "__yo");
    settle();
    EXPECT_EQ(board().rows().front(), "21yo");
    EXPECT_EQ(log->count(Logic::REFILL_ANIMATION_COMPLETE), 1);
}

TEST_F(EngineCycle, OnlyAmplifiersAndPairsOfPowerBlocksCountAsAMoveWithoutAGroup) {
    // The board is too small for three in a row, so the pair alone decides. A power block needs
    // another one, while an amplifier works with a line as well.
    const std::tuple<const char*, const char*, bool> cases[]{{"rainbow", "bomb", false},
                                                             {"powerBlock", "line", false},
                                                             {"powerBlock", "powerBlock", true},
                                                             {"line", "amplifier", true}};
    for (const auto& [first, second, playable] : cases) {
        start({{"*@", "gb"}});
        block(0, 0)->setPropertyParam(BlockProperties::SWAP_ACTION, first);
        block(1, 0)->setPropertyParam(BlockProperties::SWAP_ACTION, second);
        EXPECT_EQ(engine->validateAfterLastAnimation(), playable) << first << " " << second;
        EXPECT_EQ(log->count(Logic::NO_SOLUTION), playable ? 0 : 1);
    }
}

TEST_F(EngineCycle, AReplacementTakesTheNodeOfADestroyedBlockAndFadesIn) {
    start({ONE_MOVE});
    const BlockPtr old = block(1, 1);
    // An unknown type throws and leaves the old block in place for the steps below.
    EXPECT_THROW(engine->replaceBlock(old, "block-pink"), std::logic_error);
    engine->requestDestruction({{old}});
    const BlockPtr bomb = engine->replaceBlock(old, "block-red-bomb");

    // The new block takes over the node at once, so no gap opens and nothing falls into it.
    EXPECT_EQ(old->parentNode(), nullptr);
    EXPECT_EQ(bomb->alpha(), 0);
    settle();
    EXPECT_THAT(board().rows(), ElementsAre("gbyo", "y@rb", "rrop"));
}

TEST_F(EngineCycle, ABlockThatIsStillFallingCanBePulledAgain) {
    // The first hit lets blue fall to row 2 and green to row 1; the second opens row 3 under them.
    // Whatever the frame, both must end one row lower still.
    for (int frames = 7; frames < 28; frames += 2) {
        start({{"g1", "b2", "y3", "o1"}});
        engine->requestDestruction({{block(0, 2)}});
        host.step(frames);
        engine->requestDestruction({{block(0, 3)}});
        settle();
        EXPECT_EQ(block(0, 3)->type(), "blue") << frames;
        EXPECT_EQ(block(0, 2)->type(), "green") << frames;
    }
}

TEST_F(EngineCycle, ABlockDestroyedInMidDropStillEndsItsBatch) {
    start({ONE_MOVE});
    feed("12");
    engine->requestDestruction({{block(0, 0)}});
    host.step(10);
    // The fed block is still falling, as the lock on its node shows.
    ASSERT_TRUE(node(0, 0).locked());

    block(0, 0)->setDestroyDelay(1);
    engine->requestDestruction({{block(0, 0)}});
    host.step(2);
    // Destroying the block ends its drop early, so the batch completes although the block itself
    // lives on through its delay. Its node stays locked until then.
    EXPECT_EQ(log->count(Logic::REFILL_ANIMATION_COMPLETE), 1);
    EXPECT_TRUE(node(0, 0).locked());
    settle();
    EXPECT_EQ(board().rows().front(), "2byo");
}

TEST_F(EngineCycle, ASwapAndADropEachWaitForTheirOwnBatch) {
    for (int frames = 6; frames < 30; frames += 3) {
        start({ONE_MOVE});
        feed("1");
        engine->requestDestruction({{block(0, 0)}});
        host.step(frames);
        engine->requestSwap(block(3, 0), block(3, 1));
        // The swap needs 18 frames. Should the drop end within these 17, its batch must neither
        // judge the swap nor unlock its nodes.
        host.step(17);
        EXPECT_EQ(log->count(Logic::NO_MATCH_AFTER_SWAP), 0) << frames;
        EXPECT_TRUE(node(3, 0).locked()) << frames;
        settle();
        EXPECT_THAT(board().rows(), ElementsAre("1byo", "ygrb", "rrop")) << frames;
    }
}

TEST_F(EngineCycle, AFailedSwapReleasesTheRefillThatItHeldUp) {
    start({ONE_MOVE});
    engine->requestDestruction({{block(3, 2)}});
    // The swap holds two nodes above the gap, so nothing can fall through them until it has gone
    // back. Blue, in row 1 again, then sinks to row 2.
    engine->requestSwap(block(3, 0), block(3, 1));
    settle();
    EXPECT_EQ(block(3, 2)->type(), "blue");
}

TEST_F(EngineCycle, RandomPlayOnARoughBoardAlwaysSettles) {
    for (int seed = 0; seed < 12; ++seed) {
        // The seed fixes both the board and the meddling, so a failing game can be repeated from
        // the number in the trace.
        SCOPED_TRACE(seed);
        start(ROUGH_BOARD, seed);
        utils::Random dice(seed);
        for (int round = 0; round < 4 && !HasFailure(); ++round) {
            for (int action = 0; action < 12; ++action)
                meddle(dice);
            settle();
            // After settling, a node may be empty only if it is marked as not to be filled.
            for (const Node* node : hub().nodesList)
                EXPECT_TRUE(node->block() || node->dontFill) << PrintToString(board().rows());
        }
    }
}

TEST_F(EngineCycle, CleaningFromInsideAnyEventLeavesNothingRunning) {
    for (const std::string_view type :
         {TutorialEvent::TUTORIAL_EVENT, Logic::BLOCKS_MATCH_AFTER_SWAP, Logic::BLOCKS_TO_DESTROY,
          Logic::DESTROYING_BLOCKS, Logic::BLOCK_GROUPS_DESTROYED, AnimationEvent::ANIMATION_BATCH_COMPLETE,
          Logic::REFILL_ANIMATION_COMPLETE}) {
        SCOPED_TRACE(type);
        start({{"gby*", "ygrb", "rroP"}});
        // Weak pointers do not keep their objects alive, so they show whether a leftover listener
        // or tween still holds one.
        const std::weak_ptr<IGameEngine> weakEngine = engine;
        const std::weak_ptr<Block> weakBlock = block(0, 2);
        // The fixture's pointer is emptied before clean() runs, while the temporary keeps the
        // engine alive until clean() returns. The engine is thus taken down in the middle of its
        // own dispatch.
        engine->eventDispatcher().addListener(type, this, [this] { std::exchange(engine, nullptr)->clean(); });
        engine->requestSwap(block(2, 2), block(2, 1));
        // Long enough for the swap to reach each listed event, and for anything left running to
        // show itself.
        host.advance(2);

        EXPECT_TRUE(weakEngine.expired());
        EXPECT_TRUE(weakBlock.expired());
        EXPECT_TRUE(levelClock().empty());
    }
}

TEST_F(EngineCycle, CleaningInMidCascadeLeavesNothingRunning) {
    // The cuts, seven frames apart, fall into different moments of the swap, the destruction, the
    // refill and the cascade that the fed purples cause.
    for (int frames = 0; frames < 90; frames += 7) {
        start({ONE_MOVE});
        feed("ppp");
        engine->requestSwap(block(2, 2), block(2, 1));
        host.step(frames);
        std::exchange(engine, nullptr)->clean();
        host.advance(0.6);
        EXPECT_TRUE(levelClock().empty()) << frames;
    }
}

} // namespace
