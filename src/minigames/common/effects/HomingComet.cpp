/*
 * Flies a particle emitter from one point to another along a curve that swings from side to side
 * at random. The constructor lays the track in two stages, a plain bend and then a winding line
 * around it; launch() moves the emitter along it on the level's clock, and the comet removes
 * itself when its particles are done. launch() needs a comet that a shared pointer already holds,
 * as it gives the clock one.
 */
#include "minigames/common/effects/HomingComet.h"

#include "minigames/consts/LayoutHelper.h"
#include "minigames/match3/utils/LevelClock.h"
#include "platform/core/System.h"
#include "zun/config/PexConfigs.h"
#include "zun/manager/GlobalAssetManager.h"

namespace minigames {

using namespace platform;
using utils::SmoothCurve;

namespace {

constexpr Point BEND_POINT{LayoutHelper::getCenterX(), LayoutHelper::getCenterY() + 100};
constexpr double LIFESPAN_SPREAD = 1.5;
/// Divided among the bends of a track, as the least that each swings out.
constexpr double SWING = 250;

double chance() {
    return System::instance().random();
}

ParticleConfig cometConfig(Point start, Color color) {
    ParticleConfig config = zun::PexConfigs::PLASMA;
    config.position.base = start;
    config.maxParticles = 100;
    config.lifespan = {1, LIFESPAN_SPREAD};
    config.speed.base = 100;
    config.startSize.base = 35;
    config.finishSize = {20, 20};
    config.startColor = {Rgba::fromRgb(color, 0.9), {}};
    config.finishColor = {Rgba::fromRgb(color, 0.3), {}};
    return config;
}

} // namespace

HomingComet::HomingComet(Point start, Point target, Color color)
    : ParticleSystem(cometConfig(start, color), zun::GlobalAssetManager::instance().getTexture("texRoundB")) {
    SmoothCurve base(start, target);
    base.pushControl(BEND_POINT);
    base.preCalculate();
    _track = buildSubTrack(base);
}

void HomingComet::launch(double seconds, double delay) {
    // Emission is set going at once, but its time does not run until the clock has the comet,
    // after the delay.
    start(seconds);
    addListener(Event::COMPLETE, this, [this] { removeFromParent(true); });
    levelClock()
        .tween(this, seconds)
        .delay(delay)
        .onStart(this, [this] { levelClock().add(shared(this)); })
        .animate(0, 1, [this](double progress) { moveAlongTrack(progress); });
}

SmoothCurve HomingComet::buildSubTrack(const SmoothCurve& base) {
    // With chance() from 0 up to but not including 1, this gives 3, 4 or 5.
    const int bends = static_cast<int>(3 + 3 * chance());
    const double parts = bends + 1;
    const double length = base.length();
    const Point chord = base.end - base.start;
    // A unit vector at right angles to the chord, on a random side. When start and end are the
    // same it stays zero, which avoids dividing by zero and leaves the track without swings.
    Point side = chord == Point{} ? Point{} : Point{chord.y, -chord.x} * ((chance() < 0.5 ? 1 : -1) / chord.length());

    SmoothCurve track(base.start, base.end);
    for (int bend = 1; bend <= bends; ++bend) {
        // With 3 bends on a length of 400, the first lands between 75 and 125 along the base and
        // swings out by 62.5 to about 129.
        const Point onBase = base.getPointByDistance((bend + (chance() - 0.5) / 2) * length / parts);
        side = side * -1;
        track.pushControl(onBase + side * (chance() * length / 6 + SWING / parts));
    }
    track.update();
    track.preCalculate();
    return track;
}

void HomingComet::moveAlongTrack(double progress) {
    const double left = 1 - progress;
    setEmitterPosition(_track.getPointByDistance(progress * _track.length()));
    // Over the flight the base lifespan falls from 1.1 to 0.1 and the base speed from 60 to 10, so
    // the tail draws in as the comet arrives.
    config().lifespan = {0.1 + left, LIFESPAN_SPREAD * left};
    config().speed.base = 10 + 50 * left;
}

} // namespace minigames
