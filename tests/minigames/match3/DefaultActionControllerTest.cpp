/*
 * Sends taps and drags to the board and checks which of them select a block, ask for a swap or are
 * ignored. The controller does not swap by itself: it sends SWAP_BLOCKS, which onSwap merely
 * records, so the blocks stay where they were laid and later touches can rely on it. A selection
 * is read from the glow under its block.
 */
#include "support/BoardTest.h"
#include "support/EventLog.h"

using namespace minigames;
using namespace platform;
using namespace testing;
using test::EventLog;

namespace {

class TouchInput : public test::BoardTest {
protected:
    TouchInput() {
        lay({{"rgb", "yoP", "gb-"}});
        // Goes after lay(), which provides the blocks.
        input().makeClickable(logic().blockList());
        engine->eventDispatcher().addListener(Match3LogicEvent::SWAP_BLOCKS, this, &TouchInput::onSwap);
    }

    void onSwap(const Match3LogicEvent& request) { swaps.push_back(request.blocksToSwap); }
    IUserActionController& input() const { return hub().userActionController(); }
    void tap(int column, int row) { player.tapAt(node(column, row).globalPosition()); }
    bool glows(int column, int row) const { return block(column, row)->underClip()->numChildren() > 0; }

    GroupList swaps;
};

TEST_F(TouchInput, TapsSelectMoveTheSelectionAndSwap) {
    tap(0, 0);
    EXPECT_TRUE(glows(0, 0));
    tap(0, 0);
    EXPECT_FALSE(glows(0, 0));
    tap(0, 0);
    // (1, 1) touches (0, 0) only at a corner, so the tap moves the selection. The next one hits a
    // neighbour and asks for a swap.
    tap(1, 1);
    EXPECT_FALSE(glows(0, 0));
    EXPECT_TRUE(glows(1, 1));
    tap(1, 0);

    // The block tapped last comes first and the one selected before it second. A swipe keeps to
    // the same order, with its target first.
    EXPECT_THAT(swaps, ElementsAre(ElementsAre(block(1, 0), block(1, 1))));
    EXPECT_FALSE(glows(1, 1) || glows(1, 0));
}

TEST_F(TouchInput, ASwipeNeedsMoreThanTwentyUnitsAndLessThanHalfARightAngle) {
    const std::pair<Point, BlockPtr> cases[]{
        {{-20, 0}, nullptr},       {{-21, 0}, block(0, 1)}, {{-30, -2.6}, block(0, 1)}, {{-30, -30}, nullptr},
        {{-29, -30}, block(1, 0)}, {{0, 200}, block(1, 2)}, {{30, 0}, nullptr},
    };
    for (const auto& [swipe, target] : cases) {
        swaps.clear();
        // Puts the blocks back into the same state for each case, whatever the last swipe left
        // behind.
        input().makeClickable(logic().blockList());
        const Point start = node(1, 1).globalPosition();
        player.drag(start, start + swipe, 2);
        EXPECT_EQ(swaps, (target ? GroupList{{target, block(1, 1)}} : GroupList{})) << swipe.x << " " << swipe.y;
    }
}

TEST_F(TouchInput, ACageTakesTheTapThroughItsFenceAndEndsTheSelection) {
    const EventLog presses(engine->eventDispatcher(), {Match3LogicEvent::USER_INTERACTION});
    tap(1, 1);
    tap(2, 1);
    // The press on the cage counts as an interaction, although it ends the selection and swaps
    // nothing.
    EXPECT_THAT(presses.types(), SizeIs(2));
    EXPECT_FALSE(glows(1, 1) || glows(2, 1));
    EXPECT_THAT(swaps, IsEmpty());
}

TEST_F(TouchInput, FrozenBlocksAndALockedBoardIgnoreTouches) {
    const EventLog presses(engine->eventDispatcher(), {Match3LogicEvent::USER_INTERACTION});
    block(1, 0)->freeze();
    tap(1, 0);
    input().lock();
    tap(0, 0);
    input().unlock();
    EXPECT_THAT(presses.types(), IsEmpty());

    // The press on the free block counts, but its frozen neighbour cannot be swapped.
    player.drag(node(0, 0).globalPosition(), node(1, 0).globalPosition());
    EXPECT_THAT(presses.types(), SizeIs(1));
    EXPECT_THAT(swaps, IsEmpty());
}

TEST_F(TouchInput, UnclickableBlocksStillReactWithoutBlockingLogic) {
    for (const bool noBlocking : {true, false}) {
        input().setNoBlockingLogic(noBlocking);
        input().makeUnclickable(logic().blockList());
        tap(0, 0);
        EXPECT_EQ(glows(0, 0), noBlocking);
    }
}

TEST_F(TouchInput, ANewBlockEndsTheSelectionWithoutLeavingItsBlockFrozen) {
    tap(0, 0);
    // The new block stands in another cell than the selected one, yet the selection must end and
    // leave its block usable.
    engine->replaceBlock(block(1, 2), "block-rainbow");
    EXPECT_FALSE(glows(0, 0));
    EXPECT_FALSE(block(0, 0)->isFrozen());
}

} // namespace
