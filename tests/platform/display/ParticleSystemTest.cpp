/*
 * Runs particle systems frame by frame and checks how many particles live, where they are drawn
 * and when completion is reported. A system needs two homes here: the stage, which paints it, and
 * the root clock, which moves it on. Counts come from the system itself, while positions and sizes
 * are read back from the painted quads.
 */
#include "platform/display/ParticleSystem.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Xml.h"
#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"
#include "support/EventLog.h"
#include "support/HostedTest.h"
#include "support/TestPictures.h"

namespace {

using namespace platform;

class Particles : public test::HostedTest {
protected:
    static ParticleSystemPtr run(const ParticleConfig& config) {
        auto system = Stage::instance().add<ParticleSystem>(config, test::plainTexture(4, 4));
        rootClock().add(system);
        return system;
    }

    // Takes two opposite corners, which is enough for a quad that is not rotated. The index counts
    // every quad on the stage, so it matches the particle only while nothing else is painted.
    static Rect drawnArea(std::size_t particle) {
        DrawList list;
        Stage::instance().paint(list);
        const auto& corners = list.quads().at(particle);
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
};

TEST_F(Particles, ATimedEmissionKeepsItsRateAndCompletesWithItsLastParticle) {
    const auto system = run({.maxParticles = 30, .lifespan = {1}});
    const test::EventLog log(*system, {Event::COMPLETE});

    // With room for 30 particles that live one second, 30 are emitted per second, so half a second
    // gives 15. At 0.9 seconds the oldest is still alive, and completion has to wait for the last
    // to die.
    system->start(0.5);
    host.advance(0.9);
    EXPECT_EQ(system->numParticles(), 15);
    EXPECT_EQ(log.count(Event::COMPLETE), 0);

    host.advance(2);
    EXPECT_EQ(system->numParticles(), 0);
    EXPECT_EQ(log.count(Event::COMPLETE), 1);
}

TEST_F(Particles, AnEndlessEmissionHeedsAMaximumSetAfterTheStart) {
    const auto system = run({.maxParticles = 200, .lifespan = {0.5}});
    system->start();
    // The limit is lowered on the running system and binds both the steady emission and the
    // explicit emit() below.
    system->config().maxParticles = 5;
    host.advance(3);
    system->emit(20);
    EXPECT_EQ(system->numParticles(), 5);

    // Clearing must also end the endless emission, or the next second would bring new particles.
    system->clear();
    host.advance(1);
    EXPECT_EQ(system->numParticles(), 0);
}

TEST_F(Particles, ThoseThatDrawNoLifespanAreDropped) {
    // Lifespans are spread around zero, so about half of the 400 are not positive and get dropped.
    // The standard deviation of that count is 10, which makes the margin of 40 four times as wide.
    const auto some = run({.maxParticles = 400, .lifespan = {0, 0.2}});
    some->emit(400);
    EXPECT_NEAR(some->numParticles(), 200, 40);

    // Without a lifespan no particle survives, yet the emission must still report its end, and
    // just once.
    const auto none = run({.maxParticles = 400});
    const test::EventLog log(*none, {Event::COMPLETE});
    none->start(0.1);
    host.advance(0.2);
    EXPECT_EQ(log.count(Event::COMPLETE), 1);
}

TEST_F(Particles, FlyAsTheirDocumentSaysWhateverChangesLater) {
    const auto system = run(ParticleConfig::fromXml(*parseXml(R"(<particleEmitterConfig>
        <sourcePosition x="300" y="300"/><maxParticles value="2.6"/><particleLifeSpan value="2"/>
        <speed value="100"/><angle value="90"/><startParticleSize value="10"/><finishParticleSize value="30"/>
        <startColor red="1" green="1" blue="1" alpha="1"/></particleEmitterConfig>)")));
    system->setEmitterPosition({50, 50});
    system->emit(1);
    // Both changes come after the particle was emitted and must not affect it. In one second at
    // speed 100 it goes from 50, 50 to 50, 150, and halfway through its life its size is midway
    // between 10 and 30.
    system->config().gravity = {1000, 0};
    system->setEmitterPosition({});
    host.advance(1);

    EXPECT_NEAR(drawnArea(0).centre().distanceTo({50, 150}), 0, 0.01);
    EXPECT_NEAR(drawnArea(0).width, 20, 0.01);
}

TEST_F(Particles, ASystemMayDisposeOfItselfOnCompletion) {
    const std::weak_ptr system = run({.maxParticles = 5, .lifespan = {0.1}});
    // The system is removed from inside its own event, during a clock tick. It expires only if
    // neither the stage nor the clock holds on to it.
    system.lock()->addListener(Event::COMPLETE, this, [&] { system.lock()->removeFromParent(true); });
    system.lock()->start(0.1);

    host.advance(0.5);

    EXPECT_TRUE(system.expired());
}

} // namespace
