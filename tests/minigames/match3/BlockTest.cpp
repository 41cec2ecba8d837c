/*
 * Exercises single blocks on a board of two by two: their counted properties, armour, push, hint
 * and particles, and the ways in which they are destroyed. destroying() only begins an end; the
 * block sends COMPLETE after its delay and its fade or flight, so the tests step the frames and
 * read event logs. One frame is a sixtieth of a second.
 */
#include "minigames/events/GameplayEvent.h"
#include "platform/display/ParticleSystem.h"
#include "support/BoardTest.h"
#include "support/EventLog.h"
#include "zun/event/GameEventDispatcher.h"

using namespace minigames;
using namespace platform;
using namespace testing;
using test::EventLog;

namespace {

class BlockToken : public test::BoardTest {
protected:
    BlockToken() { lay({{"rg", "*y"}}); }

    const EventLog effects{zun::GameEventDispatcher::instance(), {GameplayEvent::BLOCK_DESTROY_EFFECT}};
};

TEST_F(BlockToken, PropertiesAreCountedAndEachBlocksOwn) {
    const BlockPtr red = block(0, 0);
    red->addProperty(BlockProperties::GROW);
    red->addProperty(BlockProperties::GROW);
    // Two additions less one removal leave a count of one, so the property still holds.
    // poolClean() below drops it whatever the count.
    red->removeProperty(BlockProperties::GROW);
    EXPECT_TRUE(red->hasProperty(BlockProperties::GROW));
    EXPECT_FALSE(hub().blockFactory().generateBlock("block-red")->hasProperty(BlockProperties::GROW));
    red->poolClean();
    EXPECT_FALSE(red->hasProperty(BlockProperties::GROW));
}

TEST_F(BlockToken, OneFenceFollowsAnArmouredBlockAndOutlastsItsDelay) {
    const BlockPtr red = block(0, 0);
    red->setArmorLevel(2);
    red->setArmorLevel(1);
    red->setX(30);
    EXPECT_TRUE(red->hasProperty(BlockProperties::BLOCK_MOVEMENT));
    EXPECT_EQ(red->overClip()->bounds().centre(), (Point{30, 0}));

    // The delay is set before the armour goes, because it puts off the removal of the fence: 0.3
    // seconds are 18 frames. The block may move at once.
    red->setDestroyDelay(0.3);
    red->setArmorLevel(0);
    EXPECT_FALSE(red->hasProperty(BlockProperties::BLOCK_MOVEMENT));
    host.step(17);
    EXPECT_EQ(red->overClip()->numChildren(), 1);
    host.step();
    EXPECT_EQ(red->overClip()->numChildren(), 0);
}

TEST_F(BlockToken, APushMakesThePictureWobbleAndComeToRest) {
    block(0, 0)->addEffectForce({0, 3});
    // The picture moves on by less each frame, 2, then 0.8667, then 0.2422, and the fourth frame
    // sets it back to 0.
    for (const double y : {2.0, 2.8667, 3.1089, 0.0}) {
        host.step();
        EXPECT_NEAR(block(0, 0)->graphic()->y(), y, 1e-4);
    }
}

TEST_F(BlockToken, FadesInPlaceAfterItsDelayAndLeavesARing) {
    const BlockPtr green = block(1, 0);
    const EventLog ends(*green, {Event::COMPLETE});
    const Sprite& top = *hub().displayManager().layerTop();
    const int clips = top.numChildren();
    green->setDestroyDelay(0.5);
    green->destroying();
    // A second call while the block is ending must change nothing: one COMPLETE and one ring are
    // expected below.
    green->destroying();

    // The delay of 0.5 seconds takes 30 frames and the fade 6 more, so the end comes on frame 36.
    host.step(35);
    EXPECT_THAT(ends.types(), IsEmpty());
    host.step();
    EXPECT_THAT(ends.types(), SizeIs(1));
    const auto effect = effects.lastData(GameplayEvent::BLOCK_DESTROY_EFFECT);
    EXPECT_EQ(effect["type"], "green");
    EXPECT_EQ(effect["position"]["x"], node(1, 0).globalPosition().x);
    EXPECT_EQ(top.numChildren(), clips + 1);
    host.step(24);
    EXPECT_EQ(top.numChildren(), clips);
}

TEST_F(BlockToken, FliesToItsTargetWithoutAnEffect) {
    const BlockPtr green = block(1, 0);
    const EventLog ends(*green, {Event::COMPLETE});
    green->setDestroyTargetPosition(Point{0, 71});
    green->destroying();
    host.step(24);

    EXPECT_THAT(ends.types(), SizeIs(1));
    EXPECT_EQ(green->position(), (Point{0, 71}));
    // The block has left its place on the board for the top layer, so its target is read in the
    // coordinates of that layer.
    EXPECT_EQ(green->parent(), hub().displayManager().layerTop().get());
    EXPECT_THAT(effects.types(), IsEmpty());
}

TEST_F(BlockToken, APausedBlockHoldsBackItsEnd) {
    const BlockPtr green = block(1, 0);
    const EventLog ends(*green, {Event::COMPLETE});
    green->destroying();
    green->pause();
    host.advance(1);
    EXPECT_THAT(ends.types(), IsEmpty());
    green->resume();
    // No frame passes after resume(), so the end was already due and had merely been held back.
    EXPECT_THAT(ends.types(), SizeIs(1));
}

TEST_F(BlockToken, TheHintIsMadeOnceAndTheClownSparklesInAllColours) {
    const BlockPtr red = block(0, 0);
    red->addHint();
    red->addHint();
    EXPECT_DOUBLE_EQ(red->hint()->config().finishSize.base, 100);
    // One removal empties the clip although the hint was added twice, so the second call made no
    // other.
    red->removeHint();
    EXPECT_EQ(red->overClip()->numChildren(), 0);
    EXPECT_EQ(red->addParticle("nonsense"), nullptr);

    const auto aura = std::dynamic_pointer_cast<ParticleSystem>(block(0, 1)->overClip()->childAt(0));
    EXPECT_THAT(aura->numParticles(), AllOf(Gt(0), Le(5)));
    EXPECT_EQ(aura->config().startColor.spread, Rgba::fromArgb(0x88ffffff));
}

TEST_F(BlockToken, TileArmourShowsItsLevelUntilItIsGone) {
    lay({.board = {"rg", "by"}, .armor = {"2"}});
    const auto clip = std::dynamic_pointer_cast<MovieClip>(hub().displayManager().layerBottom()->childAt(1));
    ASSERT_TRUE(clip);
    // Frames count from 0, so level 2 shows frame 1.
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(node(0, 0).isActivated());

    node(0, 0).setArmorLevel(0);
    // The clip goes as soon as the level reaches 0, without a frame in between.
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_TRUE(node(0, 0).isActivated());
}

} // namespace
