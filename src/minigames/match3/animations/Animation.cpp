/*
 * Moves one block by tweens that run on the level clock. A prototype only holds values;
 * getAnimation makes a copy with a block, a destination and a prepared tween, and nothing moves
 * until start puts that tween on the clock. Most kinds go from the tween straight to complete,
 * while a drop first passes through bounceIn and bounceOut. Each stage replaces _tween, so pause,
 * kill and abandon act on whichever stage is current.
 */
#include "minigames/match3/animations/Animation.h"

#include "minigames/match3/Block.h"
#include "minigames/match3/BoardSwitches.h"
#include "minigames/match3/animations/AnimationEvent.h"
#include "minigames/match3/animations/AnimationID.h"
#include "minigames/match3/utils/LevelClock.h"
#include "platform/core/Number.h"
#include "utils/LineChain.h"

#include <cmath>

using namespace platform;
using namespace utils;

namespace minigames {
namespace {

/// The height that counts as one row of a fall. It is a little more than a cell.
constexpr double ROW_HEIGHT = 77;
// The time of each half of the bounce, so a drop ends 0.12 seconds after its fall. Slow mode does
// not stretch it.
constexpr double BOUNCE_SECONDS = 0.06;

} // namespace

Animation::Animation(std::string_view id, double duration, double delay, Easing easing, std::function<void()> callback)
    : duration(duration), delay(delay), easing(easing), _id(id), _callback(std::move(callback)) {}

double Animation::lookupSqrt(int n) {
    return std::sqrt(std::clamp(n, 0, MAX_LOOKUP));
}

AnimationPtr Animation::getAnimation(BlockPtr target, AnimationProperties properties) const {
    const auto copy = create<Animation>(_id, duration, delay, easing, _callback);
    copy->slowModeValue = slowModeValue;
    copy->_target = std::move(target);
    copy->_properties = std::move(properties);

    // The target and properties must be set before this, because tweenSeconds measures a drop from
    // them.
    copy->newTween(copy->tweenSeconds())
        .delay(delay)
        .ease(easing)
        .onComplete(copy.get(), isDrop() ? &Animation::bounceIn : &Animation::complete);
    if (copy->_properties.via.empty())
        copy->moveStraight();
    else
        copy->moveAlongVia();
    return copy;
}

bool Animation::isDrop() const {
    return _id == AnimationID::DROP_ANIMATION;
}

double Animation::tweenSeconds() const {
    double seconds = duration * slowModeValue;
    // The time grows with the root of the rows fallen: 231 down is 3 rows, so lookupSqrt(4)
    // doubles the duration. From 462 on, the cap of 7 holds it at about 2.65 times.
    if (isDrop())
        seconds *= lookupSqrt(toInt(1 + std::abs(_properties.destination.y - _target->y()) / ROW_HEIGHT));
    return BoardSwitches::instance().slowed(seconds);
}

Tween& Animation::newTween(double seconds) {
    _tween = create<Tween>(this, seconds);
    return *_tween;
}

void Animation::animateTarget(Property property, double end) {
    // Both lambdas hold the block themselves, so the tween does not depend on _target staying set.
    _tween->animate([target = _target, property] { return target->property(property); },
                    [target = _target, property](double value) { target->setProperty(property, value); }, end);
}

void Animation::moveStraight() {
    animateTarget(Property::X, _properties.destination.x);
    animateTarget(Property::Y, _properties.destination.y);
    if (_properties.alpha)
        animateTarget(Property::Alpha, *_properties.alpha);
}

void Animation::moveAlongVia() {
    LineChain chain(_target->position(), _properties.destination);
    for (const Point point : _properties.via)
        chain.pushControl(point);
    // The chain is captured by value, since the local one is gone by the time the tween runs.
    _tween->animate(0, chain.length(), [this, chain](double distance) { updateChainPosition(distance, chain); });
}

void Animation::updateChainPosition(double distance, const LineChain& chain) {
    _target->setPosition(distance == chain.length() ? chain.end() : chain.getPointByDistance(distance));
}

void Animation::squashTo(double scaleX, double scaleY, double pivotY, Easing curve, void (Animation::*then)()) {
    newTween(BOUNCE_SECONDS).ease(curve).onComplete(this, then);
    animateTarget(Property::ScaleX, scaleX);
    animateTarget(Property::ScaleY, scaleY);
    animateTarget(Property::PivotY, pivotY);
    start();
}

void Animation::bounceIn() {
    _bouncing = true;
    squashTo(1.1, 0.9, -5, Easing::Out, &Animation::bounceOut);
}

void Animation::bounceOut() {
    squashTo(1, 1, 0, Easing::In, &Animation::complete);
}

void Animation::complete() {
    _bouncing = false;
    // The callback runs before the event, thus before listeners learn of the end.
    if (_callback)
        _callback();
    dispatch(AnimationEvent::ANIMATION_COMPLETE);
}

void Animation::start() {
    levelClock().add(_tween);
}

void Animation::pause() {
    // The tween itself is kept, so start can put the same one back on the clock.
    if (_tween && !_tween->isComplete())
        levelClock().remove(_tween.get());
}

void Animation::kill() {
    pause();
    _tween = nullptr;
}

void Animation::abandon() {
    if (std::exchange(_bouncing, false)) {
        _target->setScale(1);
        _target->setPivotY(0);
    }
    // A drop also fades its block in, and what takes over may not: the block must not stay half seen.
    if (_target && _properties.alpha && _properties.via.empty())
        _target->setAlpha(*_properties.alpha);
    // This comes after the block is restored, as it forgets the target and properties. It also
    // drops the callback, so the empty tween below brings the event alone.
    clean();
    newTween(0).onComplete(this, &Animation::complete);
    start();
}

void Animation::clean() {
    kill();
    _properties = {};
    _target = nullptr;
    _callback = nullptr;
}

} // namespace minigames
