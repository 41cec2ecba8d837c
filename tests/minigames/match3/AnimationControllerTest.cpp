/*
 * Queues drops, swaps and shuffles on the animation controller and checks their length in frames,
 * the state they leave the blocks in, and what is announced. Animations wait in a batch until
 * startBatch; when the last one of a kind ends, a batch event names the kind and its blocks, and a
 * final event follows once nothing runs. The listeners write both into announced, so a test can
 * compare their order.
 */
#include "minigames/match3/animations/AnimationController.h"
#include "minigames/match3/animations/AnimationEvent.h"
#include "minigames/match3/utils/LevelClock.h"
#include "support/BoardTest.h"
#include "support/EventLog.h"

#include <cmath>

using namespace minigames;
using namespace platform;
using namespace testing;

namespace {

class Animations : public test::BoardTest {
protected:
    // The board has to be laid first, since the listeners go to the dispatcher of its engine.
    Animations() {
        lay({{"rg", "by"}});
        engine->eventDispatcher().addListener(AnimationEvent::ANIMATION_BATCH_COMPLETE, this, &Animations::onBatch);
        engine->eventDispatcher().addListener(AnimationEvent::ALL_ANIMATIONS_COMPLETE, this,
                                              [this] { announced.emplace_back("all"); });
    }

    void onBatch(const AnimationEvent& event) {
        announced.push_back(event.animationId + " x" + std::to_string(event.animations.size()));
    }

    AnimationController& controller() const { return hub().animationController(); }

    /// Drops the top left block a little and lets its fall run for that many frames.
    void dropForFrames(int frames) {
        controller().dropAnimation(block(0, 0), {0, 10});
        controller().startBatch();
        host.step(frames);
    }

    // Starts what is queued and counts frames until the controller is idle. An empty batch gives
    // 0.
    int framesUntilAllEnd() {
        int frames = 0;
        for (controller().startBatch(); controller().anyAnimationInProgress(); ++frames)
            host.step();
        return frames;
    }

    std::vector<std::string> announced;
};

TEST_F(Animations, AFallTakesTheRootOfItsRowsPlusTheSquash) {
    constexpr int SQUASH_FRAMES = 8;
    // The time is 0.2 seconds times the root of the rows. 76 units still count as one row, 77 as
    // two (0.2 * 1.41421 = 0.28284), 200 as three, and 1000 as no more than seven.
    const std::pair<double, double> cases[]{{50, 0.2}, {76, 0.2}, {77, 0.28284}, {200, 0.34641}, {1000, 0.52915}};
    for (const auto& [distance, seconds] : cases) {
        block(0, 0)->setY(0);
        controller().dropAnimation(block(0, 0), {0, distance});
        // For 77 units, 0.28284 * 60 = 16.97 gives 17 frames, plus 8 for the squash. The tiny
        // subtraction keeps a rounding error just above a whole number from costing a frame.
        EXPECT_EQ(framesUntilAllEnd(), std::ceil(seconds * 60 - 1e-6) + SQUASH_FRAMES) << distance;
        EXPECT_EQ(block(0, 0)->y(), distance);
    }
}

TEST_F(Animations, OnlyTheLastDropOfABlockRunsAndItPassesItsViaPoints) {
    controller().dropAnimation(block(0, 0), {-50, 0});
    controller().dropAnimation(block(0, 0), {60, 60}, {{0, 60}});
    controller().startBatch();
    host.step(6);
    // The block is at the corner of its path, which the straight line to (60, 60) would not touch.
    EXPECT_NEAR(block(0, 0)->position().distanceTo({0, 60}), 0, 1e-6);
    framesUntilAllEnd();

    EXPECT_EQ(block(0, 0)->position(), (Point{60, 60}));
    EXPECT_THAT(announced, ElementsAre("dropAnimation x1", "all"));
}

TEST_F(Animations, EachKindIsAnnouncedOnceWhenItsLastOneEnds) {
    controller().shuffleAnimation(block(1, 1), {});
    controller().dropAnimation(block(0, 0), {0, 10});
    controller().startBatch();
    host.step(5);
    // This drop joins while the first still runs, so the two are announced together as x2.
    controller().dropAnimation(block(1, 0), {0, 10});
    framesUntilAllEnd();
    EXPECT_THAT(announced, ElementsAre("dropAnimation x2", "shuffleAnimation x1", "all"));
}

TEST_F(Animations, ASwapThatInterruptsASquashUndoesItAndBothAreAnnounced) {
    // The fall takes 12 frames, so 15 end within the 8 of the squash, while the block is still
    // stretched.
    dropForFrames(15);
    ASSERT_GT(block(0, 0)->scaleX(), 1);
    controller().swapAnimation(block(0, 0), {});
    framesUntilAllEnd();

    EXPECT_EQ(board().unrest(), "");
    // The swap takes the block away from the drop, whose batch is still announced, but with no
    // block left in it.
    EXPECT_THAT(announced, ElementsAre("dropAnimation x0", "swapAnimation x1", "all"));
}

TEST_F(Animations, ASwapThatInterruptsAFadeInLeavesTheBlockOpaque) {
    block(0, 0)->setAlpha(0.5);
    dropForFrames(5);
    ASSERT_LT(block(0, 0)->alpha(), 1);
    controller().swapAnimation(block(0, 0), {});
    framesUntilAllEnd();
    EXPECT_EQ(board().unrest(), "");
}

TEST_F(Animations, ClearingABlocksTweensLosesNoAnnouncement) {
    controller().swapAnimation(block(0, 0), {71, 0});
    controller().startBatch();
    // The tween is removed behind the controller's back; the batch must end all the same, or
    // whoever waits for it would wait forever.
    levelClock().removeTweensOf(block(0, 0).get());
    host.advance(0.3);
    EXPECT_THAT(announced, ElementsAre("swapAnimation x1", "all"));
}

TEST_F(Animations, AClearedBatchStartsAndAnnouncesNothing) {
    controller().swapAnimation(block(0, 0), {71, 0});
    controller().clearBatch();
    EXPECT_EQ(framesUntilAllEnd(), 0);
    EXPECT_THAT(announced, IsEmpty());
}

} // namespace
