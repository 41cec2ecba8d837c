/*
 * Drives clocks, tweens, timers, easing curves and singletons through exact amounts of time. Most
 * clock tests advance a bare Clock by hand, while those that need frames go through the host and
 * its root clock. Callbacks made by note() append their number to a shared list, so one comparison
 * proves both which callbacks ran and in what order.
 */
#include "platform/core/FrameLoop.h"
#include "platform/core/Timer.h"
#include "platform/display/Quad.h"
#include "support/HostedTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

struct Time : test::HostedTest {
    Clock clock;
    std::shared_ptr<Quad> quad = create<Quad>(10, 10);
    std::vector<int> calls;

    auto note(int number) {
        return [this, number] { calls.push_back(number); };
    }
};

TEST_F(Time, EntriesRunInOrderAndOneAddedDuringATickWaitsForTheNext) {
    // Even with no delay, the inner call waits for the next tick, so 3 is missing from the first
    // result.
    clock.delayCall(0, this, [this] { clock.delayCall(0, this, note(3)); });
    clock.delayCall(0, this, note(1));
    clock.tween(quad, 0).onComplete(this, note(2));
    clock.advanceTime(1);
    EXPECT_THAT(calls, ElementsAre(1, 2));
    clock.advanceTime(1);
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
    EXPECT_TRUE(clock.empty());
}

TEST_F(Time, APurgeInsideACallbackStopsTheRestButNotWhatIsAddedAfterIt) {
    clock.delayCall(1, this, [this] {
        // The purge drops the call for 1, which is due in this same tick. The call for 2 is added
        // afterwards, so it survives and runs a second later.
        clock.purge();
        clock.delayCall(1, this, note(2));
    });
    clock.delayCall(1, this, note(1));
    clock.advanceTime(1);
    clock.advanceTime(1);
    EXPECT_THAT(calls, ElementsAre(2));
}

TEST_F(Time, ANestedClockCountsOnceAndFreezesWhileDetached) {
    const auto level = create<Clock>();
    level->tween(quad, 4).to(Property::X, 40);
    clock.add(level);
    // The tween moves 10 a second. Were the second add to count, x would already be 20 after the
    // first tick.
    clock.add(level);
    clock.advanceTime(1);
    clock.remove(level.get());
    clock.advanceTime(1);
    EXPECT_EQ(quad->x(), 10);
    clock.add(level);
    clock.advanceTime(1);
    EXPECT_EQ(quad->x(), 20);
}

TEST_F(Time, ATweenReadsItsStartAfterTheDelayAndLandsExactlyOnTime) {
    rootClock().tween(quad, 0.4).delay(0.1).to(Property::X, 0.3).onComplete(this, note(1));
    host.advance(0.1);
    // The start value is read once the delay is over, so this late change counts. Halfway from
    // 100.3 to 0.3 is 50.3.
    quad->setX(100.3);
    host.advance(0.2);
    EXPECT_NEAR(quad->x(), 50.3, 1e-6);
    // Half of the 0.4 seconds is left, which takes twelve steps; after eleven the tween must still
    // be running.
    host.step(11);
    EXPECT_TRUE(calls.empty());
    host.step();
    EXPECT_EQ(quad->x(), 0.3);
    EXPECT_THAT(calls, ElementsAre(1));
}

TEST_F(Time, RepeatsCarryLeftoverTimeAndCanRunBackwards) {
    clock.tween(quad, 1).to(Property::X, 100).repeat(2).reverse().onRepeat(this, note(1)).onComplete(this, note(2));
    // The first pass ends at 100 and reports the repeat. The 0.25 left over goes into the backward
    // pass, giving 75.
    clock.advanceTime(1.25);
    EXPECT_EQ(quad->x(), 75);
    clock.advanceTime(5);
    EXPECT_EQ(quad->x(), 0);
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST_F(Time, RemovedTweensNeverCompleteEvenFromTheirLastUpdate) {
    // The removal happens in the very update that reaches the end, and it takes the second tween
    // of the same target with it, so neither completes.
    clock.tween(quad, 1).onUpdate(this, [this] { clock.removeTweensOf(quad.get()); }).onComplete(this, note(1));
    clock.tween(quad, 1).onComplete(this, note(2));
    clock.advanceTime(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Time, TheClockHoldsTargetsAndOwnerlessJobsButNoOtherOwner) {
    const std::weak_ptr<Quad> target = quad;
    clock.tween(quad, 1).fadeTo(0).onComplete(this, note(1));
    quad.reset();
    // The temporary owner lives until the end of the statement, long enough for keepOwnerAlive()
    // to hold it. The owner on the next line is gone before the clock advances, so 3 is not
    // recorded.
    clock.delayCall(1, create<Object>().get(), note(2)).keepOwnerAlive();
    clock.delayCall(1, create<Object>().get(), note(3));
    clock.advanceTime(1);
    EXPECT_THAT(calls, ElementsAre(1, 2));
    EXPECT_TRUE(target.expired());
}

TEST_F(Time, ATimerTicksUntilItIsStoppedOrDestroyed) {
    {
        Timer timer(250);
        timer.start(this, note(1));
        // Starting a running timer changes nothing: the first callback goes on and 2 is not
        // recorded. After stop() a new callback is accepted.
        timer.start(this, note(2));
        host.advance(0.5);
        timer.stop();
        host.advance(1);
        timer.start(this, note(3));
        host.advance(0.25);
    }
    host.advance(1);
    EXPECT_THAT(calls, ElementsAre(1, 1, 3));
}

TEST(Easings, RunWithoutAJumpFromZeroToOne) {
    for (int index = 0; index <= static_cast<int>(Easing::InOutElastic); ++index) {
        const auto easing = static_cast<Easing>(index);
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(ease(easing, step / 1000.0), ease(easing, (step + 1) / 1000.0), 0.03) << index << " " << step;
    }
    EXPECT_LT(ease(Easing::InBack, 0.3), 0);
    EXPECT_GT(ease(Easing::Out, 0.3), 0.3);
}

struct Greeter {
    // Looking itself up from here works only if the holder registers the instance before it calls
    // start().
    void start(SingletonKey) { foundItself = &Singletons::get<Greeter>() == this; }
    bool foundItself = false;
};

TEST(SingletonHolder, AnInstanceCanBeAskedForWhileItStartsAndIsGoneAfterAReset) {
    EXPECT_TRUE(Singletons::get<Greeter>().foundItself);
    Singletons::reset();
    EXPECT_EQ(Singletons::find<Greeter>(), nullptr);
}

} // namespace
} // namespace platform
