/*
 * Checks the display tree: who is whose child, which stage events objects receive, how long
 * removed objects live, and how coordinates pass between objects. Event logs attached before each
 * change record what an object hears. Objects hang on the stage singleton, and stepping the host
 * ends a frame.
 */
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "support/EventLog.h"
#include "support/HostedTest.h"

#include <numbers>

namespace {

using namespace platform;
using testing::ElementsAre;

constexpr auto ADDED = DisplayObject::ADDED_TO_STAGE;
constexpr auto REMOVED = DisplayObject::REMOVED_FROM_STAGE;

class DisplayTree : public test::HostedTest {
protected:
    Stage& stage = Stage::instance();
};

TEST_F(DisplayTree, AddingAgainMovesAChildToTheTopOrToItsNewParent) {
    const auto first = stage.add<Sprite>();
    const auto second = stage.add<Sprite>();
    const test::EventLog log(*first, {ADDED, REMOVED});

    // Adding a child to the parent it already has only moves it to the end, without events. A
    // change of parent takes it off the stage and back on, so both events follow.
    stage.addChild(first);
    EXPECT_THAT(stage.children(), ElementsAre(second, first));
    EXPECT_THAT(log.types(), testing::IsEmpty());

    second->addChild(first);
    EXPECT_THAT(stage.children(), ElementsAre(second));
    EXPECT_THAT(log.types(), ElementsAre(REMOVED, ADDED));
    // The first sprite is now inside the second, so this would close a loop in the tree.
    EXPECT_THROW(first->addChild(second), std::invalid_argument);
}

TEST_F(DisplayTree, DescendantsHearOfTheStageAtOnceAndOnlyOnce) {
    const auto group = create<Sprite>();
    const auto early = group->add<Sprite>()->add<Quad>(1, 1);
    const auto late = create<Quad>(1, 1);
    const auto evicted = group->add<Quad>(1, 1);
    // This changes the group while its children are still being told. The late child must hear of
    // the stage once, not once for the add and again for the group. The evicted one leaves before
    // its turn and hears nothing.
    group->addListener(ADDED, this, [&] {
        group->addChild(late);
        evicted->removeFromParent();
    });
    const test::EventLog earlyLog(*early, {ADDED, REMOVED});
    const test::EventLog lateLog(*late, {ADDED, REMOVED});
    const test::EventLog evictedLog(*evicted, {ADDED, REMOVED});

    stage.addChild(group);
    group->removeFromParent();

    EXPECT_THAT(earlyLog.types(), ElementsAre(ADDED, REMOVED));
    EXPECT_THAT(lateLog.types(), ElementsAre(ADDED, REMOVED));
    EXPECT_THAT(evictedLog.types(), testing::IsEmpty());
}

TEST_F(DisplayTree, ARemovedObjectLivesUntilTheFrameEndsAndMayRemoveItselfAgain) {
    const std::weak_ptr<Sprite> scene = stage.add<Sprite>();
    const auto survivor = scene.lock()->add<Quad>(1, 1);
    // Removes the scene a second time from within its own removal, which must do no harm.
    survivor->addListener(REMOVED, this, [&] { scene.lock()->removeFromParent(true); });

    stage.removeChildren(true);
    // The test has only a weak pointer, so something else keeps the scene until the frame ends.
    // Listeners, however, are gone at once.
    EXPECT_FALSE(scene.expired());
    EXPECT_FALSE(survivor->hasListener(REMOVED));

    host.step();
    EXPECT_TRUE(scene.expired());
    EXPECT_EQ(survivor->parent(), nullptr);
}

TEST_F(DisplayTree, BoundsAndPointsFollowPivotScaleAndRotation) {
    const auto group = stage.add<Sprite>();
    group->setPosition(100, 200);
    const auto bar = group->add<Quad>(40, 10);
    bar->centerPivot();
    // Setting the width scales the bar by 2 about its pivot at 20, 5. Its left edge is then at 100
    // - 40 = 60 and its top at 200 - 5 = 195. The sibling is scaled by 2, so the same area
    // measures half as much in its coordinates.
    bar->setWidth(80);
    const auto sibling = stage.add<Sprite>();
    sibling->setScale(2);

    EXPECT_EQ(bar->scaleX(), 2);
    EXPECT_EQ(group->bounds(), (Rect{60, 195, 80, 10}));
    EXPECT_EQ(bar->boundsIn(nullptr), (Rect{60, 195, 80, 10}));
    EXPECT_EQ(bar->boundsIn(sibling.get()), (Rect{30, 97.5, 40, 5}));

    bar->setRotation(std::numbers::pi / 2);
    // The right end lies 20 from the pivot, 40 after scaling. A quarter turn points it along y,
    // from 200 to 240.
    EXPECT_NEAR(bar->localToGlobal({40, 5}).distanceTo({100, 240}), 0, 1e-9);
    EXPECT_NEAR(bar->globalToLocal({100, 240}).distanceTo({40, 5}), 0, 1e-9);
}

} // namespace
