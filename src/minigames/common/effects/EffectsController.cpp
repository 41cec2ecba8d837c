/*
 * Draws blasts, trails and puffs, mostly through tweens on the level's clock. init() has to come
 * first, since it builds the emitters and stores the minigame that the effects use; clean() takes
 * the work off the bus and the clock and empties the layers. Pictures are made for one effect and
 * thrown away by flash(), while the emitters set up in init() are shared and get their place anew
 * before they emit.
 */
#include "minigames/common/effects/EffectsController.h"

#include "minigames/LevelTools.h"
#include "minigames/MinigameManager.h"
#include "minigames/SoundProxy.h"
#include "minigames/common/effects/HomingComet.h"
#include "minigames/consts/ManaNames.h"
#include "minigames/events/GameplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/ParticleSystem.h"
#include "zun/config/PexConfigs.h"
#include "zun/event/GameEventDispatcher.h"

#include <cmath>

namespace minigames {

using namespace platform;
namespace PexConfigs = zun::PexConfigs;

namespace {

constexpr double SWEEP_LENGTH = 768;
// Comes to 0.8192 seconds, and the streak below to 0.57344, so the streak is done before its
// sparks are.
constexpr double TRAIL_SECONDS = 1024 * EffectsController::DISTANCE_FACTOR;
constexpr double STREAK_SECONDS = 0.7 * TRAIL_SECONDS;
constexpr int SPARKS_PER_FRAME = 20;

constexpr double RING_SECONDS = 0.2;
constexpr double SPHERE_SECONDS = 0.3;
constexpr double SPIKES_SECONDS = 0.25;
constexpr double SPIKES_DELAY = 0.2;
constexpr double BURST_SCALE = 3;

constexpr double PUFF_SECONDS = 0.1;
constexpr double SPELL_READY_SECONDS = 2;

ImagePtr seedAt(std::string_view texture, Point centre) {
    const ImagePtr picture = centredImage(texture, centre);
    picture->setScale(0);
    // Added light still glows when it has nearly faded; laid over the board it would only muddy it.
    picture->setBlendMode(BlendMode::Add);
    return picture;
}

} // namespace

void EffectsController::init(MinigameManager& minigame) {
    _minigame = &minigame;
    _bottomLayer->setTouchable(false);
    _topLayer->setTouchable(false);

    _lineSystem = addEmitter(*_topLayer, PexConfigs::FIREBALL, "texQuad");
    _circleSystem = addEmitter(*_topLayer, PexConfigs::CIRCLE, "texStarA");
    // Half the preset's lifespan stands for size 1, so a burst of size 2 gets the whole of it and
    // size 3 one and a half.
    CIRCLE_BASE_LIFESPAN = _circleSystem->config().lifespan.base / 2;
    _spellReadyNowSystem = addEmitter(*_topLayer, PexConfigs::SCALE_CIRCLE, "texCircle");
    ParticleConfig& sparkle = _spellReadyNowSystem->config();
    sparkle.position.spread = {30, 30};
    sparkle.lifespan = {2, 2};
    sparkle.maxParticles = 10;

    zun::GameEventDispatcher::instance().addListener(GameplayEvent::BLOCK_DESTROY_EFFECT, this,
                                                     &EffectsController::onBlockVanished);
}

void EffectsController::clean() {
    zun::GameEventDispatcher::instance().removeListeners(this);
    stopAllEffects();
    _shake.objects.clear();
    // Delayed calls and tweens capture this object and use its layers and emitters, so they must
    // be gone before the layers are emptied.
    levelClock().remove(this);
    levelClock().removeCallsOf(this);
    levelClock().removeTweensOf(this);
    // The clock lets go of the disposed emitters by itself.
    for (const SpritePtr& layer : {_bottomLayer, _topLayer}) {
        layer->removeChildren(true);
        layer->removeFromParent(true);
    }
}

void EffectsController::addDestroyLineEffect(Point origin, Point direction, double delay) {
    const Point from = _topLayer->globalToLocal(origin);
    // Only the angle of the direction counts, not its length: (0, 5) sweeps 768 pixels along y
    // just as (0, 1) does.
    const double angle = std::atan2(direction.y, direction.x);
    const Point to = from + Point{std::cos(angle), std::sin(angle)} * SWEEP_LENGTH;
    launchStreak(from, to, angle, delay);
    launchTrail(from, to, angle, delay);
}

void EffectsController::addDestroyCircleEffect(Point centre, int size, double delay) {
    // The point is converted now, but the shared emitter is touched only when the delay is over,
    // so a waiting burst does not disturb one that is playing.
    levelClock().delayCall(delay, this,
                           [this, size, point = _topLayer->globalToLocal(centre)] { burstCircle(point, size); });
}

void EffectsController::addHomingEffect(Point start, Point target, double delay, Color color) {
    // A distance of 500 pixels makes a flight of 1 + 3 * 0.0008 * 500 = 2.2 seconds.
    _topLayer->add<HomingComet>(start, target, color)->launch(homingSeconds(start.distanceTo(target)), delay);
}

void EffectsController::addSpellReadyNowEffect(Point point) {
    _spellReadyNowSystem->setEmitterPosition(point);
    _spellReadyNowSystem->start(SPELL_READY_SECONDS);
    _minigame->soundProxy().playSound(SoundProxy::SPELL_READY_SOUND);
}

void EffectsController::launchStreak(Point from, Point to, double angle, double delay) {
    const ImagePtr streak = centredImage("effectLineB", from);
    streak->setRotation(angle);
    streak->setScale(2);
    streak->setAlpha(0.75);
    // ScaleX works along the picture's own axis, so the rotated streak stretches in its direction
    // of flight.
    flash(streak, STREAK_SECONDS).delay(delay).ease(Easing::In).moveTo(to.x, to.y).to(Property::ScaleX, 3).fadeTo(0.25);
}

void EffectsController::launchTrail(Point from, Point to, double angle, double delay) {
    levelClock().tween(this, TRAIL_SECONDS).delay(delay).animate(0, 1, [this, from, to, angle](double progress) {
        // Several sweeps can run at the same time over this one emitter, so each step sets angle
        // and place again before it emits. Halfway, the emitter is 384 pixels from the start.
        _lineSystem->config().angle.base = -angle;
        _lineSystem->setEmitterPosition(from + (to - from) * progress);
        _lineSystem->emit(SPARKS_PER_FRAME);
    });
}

void EffectsController::burstCircle(Point centre, int size) {
    _circleSystem->config().lifespan.base = CIRCLE_BASE_LIFESPAN * size;
    _circleSystem->setEmitterPosition(centre);
    _circleSystem->start(RING_SECONDS);
    flash(seedAt("effectsCircleC", centre), SPHERE_SECONDS).ease(Easing::Out).scaleTo(BURST_SCALE).fadeTo(0.2);
    // Made now but shown from 0.2 to 0.45 seconds, so the spikes break out while the sphere, which
    // ends at 0.3, is fading.
    flash(seedAt("effectSpikesB", centre), SPIKES_SECONDS)
        .delay(SPIKES_DELAY)
        .ease(Easing::OutBack)
        .scaleTo(BURST_SCALE)
        .fadeTo(0.1);
}

// The picture is on the top layer for just as long as its tween runs.
Tween& EffectsController::flash(const DisplayObjectPtr& picture, double seconds) {
    // The callbacks hold the picture, which has no parent until the tween starts, after any delay
    // that the caller chains on.
    return levelClock()
        .tween(picture, seconds)
        .onStart(this, [this, picture] { _topLayer->addChild(picture); })
        .onComplete(this, [picture] { picture->removeFromParent(true); });
}

void EffectsController::onBlockVanished(const Value& block) {
    // A copy, so that the colour set next does not stick to the preset.
    ParticleConfig puff = PexConfigs::GEM_EXPLOSION;
    puff.finishColor.base = Rgba::fromRgb(ManaNames::manaColor(block["type"].textOr()));
    const Value position = block["position"];
    playBurst(*_topLayer, puff, "texStarB", {position["x"].toNumber(), position["y"].toNumber()}, PUFF_SECONDS);
}

} // namespace minigames
