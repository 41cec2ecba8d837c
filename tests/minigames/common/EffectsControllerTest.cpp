/*
 * Starts visual effects on a running level and samples them at chosen moments: before a delay
 * ends, midway, and after they should be gone. Most are looked up afresh on the controller's top
 * layer, where images and particle systems are counted, so leftovers show up as a number. Warps
 * and shakes are measured by how far they displace something. The clock moves only when a test
 * advances the host, which makes the sampled moments repeatable.
 */
#include "minigames/common/effects/EffectsController.h"
#include "minigames/common/effects/BoardWarp.h"
#include "minigames/common/effects/HomingComet.h"
#include "minigames/common/effects/SpellGlow.h"
#include "minigames/common/explosions/ExplosionController.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "minigames/players/Spell.h"
#include "minigames/ui/SpellView.h"
#include "platform/display/Image.h"
#include "support/BlastTest.h"
#include "support/TestPictures.h"

namespace test {
namespace {

using namespace minigames;
using namespace platform;

/// Has a clip of half a second for one type.
class DrawnExplosions : public ExplosionController {
public:
    using ExplosionController::ExplosionController;

protected:
    std::shared_ptr<MovieClip> createClip(std::string_view type) override {
        // Other types keep the base class's answer, so a test can compare a type that has a clip
        // with one that has none.
        return type == GEM_EXPLOSIONS_E1 ? create<MovieClip>(std::vector(6, plainTexture(8, 8)))
                                         : ExplosionController::createClip(type);
    }
};

class Effects : public BlastTest {
protected:
    void SetUp() override { lay({}); }

    EffectsController& effects() const { return minigame().effectsController(); }

    template <class T>
    auto onLayer() {
        // Searches from the top layer down, so anything placed on the bottom layer is left out of
        // the counts.
        return host::Driver(host(), effects().topLayer()).all<T>();
    }

    // Gives the player's first spell a view with a charge bar, which the charge effects need as a
    // place to appear. The quad gives the otherwise empty bar a size.
    Spell& spellWithChargeBar() const {
        const auto bar = effects().bottomLayer()->add<Sprite>();
        bar->add<Quad>(10, 80);
        Spell& spell = *minigame().playerManager().currentPlayer()->spells().at(0);
        spell.setView(std::make_shared<SpellView>());
        spell.view()->initView(bar, nullptr);
        return spell;
    }

    // Counts live particles, not systems: a system that is waiting or has burnt out adds nothing.
    int particles() {
        int count = 0;
        for (const auto& system : onLayer<ParticleSystem>())
            count += system->numParticles();
        return count;
    }
};

TEST_F(Effects, ASweepWaitsOutItsDelayCrossesTheBoardAndLeavesNothing) {
    effects().addDestroyLineEffect({100, 400}, {3, 0}, 0.5);
    host().advance(0.45);
    EXPECT_EQ(onLayer<Image>().size() + particles(), 0U);

    // Now 1.05 seconds in, so 0.55 after the delay: the sweep has gone from x = 100 past 700 and
    // kept its height.
    host().advance(0.6);
    ASSERT_EQ(onLayer<Image>().size(), 1U);
    EXPECT_GT(onLayer<Image>()[0]->x(), 700);
    EXPECT_DOUBLE_EQ(onLayer<Image>()[0]->y(), 400);
    EXPECT_GT(particles(), 0);

    host().advance(0.5);
    EXPECT_EQ(onLayer<Image>().size() + particles(), 0U);
}

TEST_F(Effects, BurstsAndPuffsTakeNoTouchesAndClearThemselvesAway) {
    // The layer has children of its own that stay, so the end is compared with this number and not
    // with zero.
    const int lasting = effects().topLayer()->numChildren();
    effects().addDestroyCircleEffect(level->pointOf({3, 8}), 15);
    host().advance(0.25);
    EXPECT_EQ(onLayer<Image>().size(), 2U);

    // The swipe begins right under the burst; if the burst took touches, no match would follow.
    level->swipe({3, 8}, {2, 8});
    player().waitUntil([&] { return onLayer<ParticleSystem>().size() >= lasting + 3U; }, "a puff for each block", 2);
    level->waitUntilSettled();
    host().advance(2);
    EXPECT_EQ(effects().topLayer()->numChildren(), lasting);
}

TEST_F(Effects, ACometLandsOnItsTargetOnTime) {
    const Point target{200, 500};
    effects().addHomingEffect({100, 500}, target, 1, 0xff0000);
    const auto comet = onLayer<HomingComet>().at(0);
    host().advance(0.9);
    EXPECT_EQ(comet->numParticles(), 0);

    // 2.1 seconds after the call, 1.1 of them in flight, the comet is still short of its target.
    // It arrives within the next 0.15.
    host().advance(0.1 + 1.1);
    EXPECT_GT(comet->config().position.base.distanceTo(target), 1);
    host().advance(0.15);
    EXPECT_EQ(comet->config().position.base, target);
    // Landing does not remove it at once: the trail has to fade first. The pointer held here keeps
    // the comet alive so that its parent can be asked for.
    host().advance(3);
    EXPECT_EQ(comet->parent(), nullptr);
}

TEST_F(Effects, AShakeStaysWithinItsPowerAndDiesAway) {
    const auto shaken = create<Sprite>();
    // Whatever is in this list is shaken, so a bare sprite is enough to measure the movement.
    effects().shakeLayer().push_back(shaken);
    effects().addShake(100);
    double farthest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        host().step();
        farthest = std::max({farthest, std::abs(shaken->x()), std::abs(shaken->y())});
    }

    // A power of 100 moves it by at most 25 on either axis. The lower bound shows that it was
    // shaken at all.
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(5), testing::Le(25)));
    // An exact comparison: the last frame must put the sprite back, not just near its place.
    EXPECT_EQ(shaken->position(), Point{});
}

TEST_F(Effects, AWarpPushesBlocksAwayFromItsLine) {
    const BlockList column{block(4, 3), block(4, 4), block(4, 5)};
    const double rest = column[1]->graphic()->y();
    // The line runs through the middle block, which therefore has no side to be pushed to. Since y
    // grows downwards, the block above loses y and the one below gains it.
    BoardWarp::pushFromLine(column, column[1]->globalCoordinates(), true);
    host().step(5);

    EXPECT_LT(column[0]->graphic()->y(), rest);
    EXPECT_EQ(column[1]->graphic()->y(), rest);
    EXPECT_GT(column[2]->graphic()->y(), rest);
}

TEST_F(Effects, AWarpPushesBlocksAwayFromItsPoint) {
    const BlockList blocks{block(3, 3), block(4, 4), block(5, 4)};
    std::vector<Point> rest;
    for (const BlockPtr& each : blocks)
        rest.push_back(each->graphic()->position());
    BoardWarp::pushFromPoint(blocks, blocks[1]->globalCoordinates(), 2);
    host().step(5);
    const auto shiftOf = [&](int index) { return blocks[index]->graphic()->position() - rest[index]; };

    // The larger of the two shifts being negative means that both are: this block moves up and to
    // the left.
    EXPECT_LT(std::max(shiftOf(0).x, shiftOf(0).y), 0);
    EXPECT_EQ(shiftOf(1), Point{});
    EXPECT_GT(shiftOf(2).x, 0);
    // This block is level with the point, so its push is purely sideways, up to rounding.
    EXPECT_NEAR(shiftOf(2).y, 0, 1e-6);
}

TEST_F(Effects, AGlowCirclesOnlyAChargedSpellAndItsFullBarBubbles) {
    Spell& spell = spellWithChargeBar();
    const auto glow = effects().topLayer()->add<SpellGlow>(minigame().playerManager());
    const auto run = [&](int frames) {
        while (frames-- > 0)
            glow->update();
        return particles();
    };
    EXPECT_EQ(run(30), 0);

    spell.forceCharge();
    EXPECT_EQ(run(29), 29);
    // The glow adds one particle an update, and the thirtieth brings a bubble from the bar as
    // well: 30 + 1.
    EXPECT_EQ(run(1), 30 + 1);
}

TEST_F(Effects, TheChargeThatFillsABarSparklesForAWhile) {
    Spell& spell = spellWithChargeBar();
    // One short of the 120 that fill the bar, so nothing sparkles yet. The last unit may come from
    // another colour.
    spell.charge("red", 119);
    host().advance(1);
    EXPECT_EQ(particles(), 0);

    spell.charge("blue", 1);
    host().advance(1.5);
    EXPECT_GT(particles(), 0);
    host().advance(5);
    EXPECT_EQ(particles(), 0);
}

TEST_F(Effects, ADrawnExplosionPlaysOnceWhereItIsAskedFor) {
    const auto layer = effects().bottomLayer()->add<Sprite>();
    layer->setPosition(100, 50);
    const auto explosions = create<DrawnExplosions>(minigame().engine(), layer);
    const auto explode = [&](std::string_view type) {
        minigame().engine().eventDispatcher().dispatch(
            Match3LogicEvent::EXPLOSION_ANIM,
            Value::map({{"type", type}, {"rotation", 1}, {"globalPosition", Value::map({{"x", 300}, {"y", 400}})}}));
    };
    // This type has no clip, so it adds nothing, and the single child found below belongs to the
    // second call.
    explode(ExplosionController::GEM_EXPLOSIONS_E2);
    explode(ExplosionController::GEM_EXPLOSIONS_E1);
    ASSERT_EQ(layer->numChildren(), 1);
    // The event gives a global point, which is converted to the layer's own space: 300 - 100 and
    // 400 - 50.
    EXPECT_EQ(layer->childAt(0)->position(), (Point{200, 350}));
    EXPECT_DOUBLE_EQ(layer->childAt(0)->rotation(), 1);

    host().advance(0.6);
    explosions->clean();
    // After clean() the event no longer reaches the controller. The first clip has ended by then
    // and removed itself, so the layer is empty.
    explode(ExplosionController::GEM_EXPLOSIONS_E1);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(Effects, LeavingInTheMiddleOfThemIsClean) {
    // Start and target are the same point, so this comet has no distance to cover and no
    // direction.
    effects().addHomingEffect({100, 500}, {100, 500}, 0, 0xff0000);
    effects().addDestroyLineEffect({100, 400}, {0, 1});
    effects().addDestroyCircleEffect({100, 400}, 3, 5);
    host().step(5);
    // A weak pointer does not keep the layer alive, so its expiry shows that no effect still holds
    // it after the level has been left.
    const std::weak_ptr<Sprite> layer = effects().topLayer();
    level->leave();
    host().advance(6);

    EXPECT_TRUE(layer.expired());
}

} // namespace
} // namespace test
