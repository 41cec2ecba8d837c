/*
 * Moves a set of tracks from start to end values as a clock feeds it time. The first step past the
 * delay reads the start values, each step writes the eased values, and the end of a run either
 * completes the tween or leads into the next. Callbacks may cancel the tween, so interrupted() is
 * asked again after they run.
 */
#include "platform/core/Tween.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

/// Keeps an endless tween of no length from spinning.
constexpr double SHORTEST_DURATION = 0.0001;

/// Takes a copy, because a callback may replace itself.
void notify(std::function<void()> callback) {
    if (callback)
        callback();
}

} // namespace

Tween::Tween(Object* target, double seconds)
    : _target(target), _tweenable(dynamic_cast<Tweenable*>(target)), _duration(std::max(SHORTEST_DURATION, seconds)) {}

Tween& Tween::to(Property property, double end) {
    if (!_tweenable)
        throw std::logic_error("The tween's target has no properties.");
    return animate([target = _tweenable, property] { return target->property(property); },
                   [target = _tweenable, property](double value) { target->setProperty(property, value); }, end);
}

Tween& Tween::animate(std::function<double()> read, std::function<void(double)> write, double end) {
    _tracks.push_back({std::move(read), std::move(write), end});
    return *this;
}

Tween& Tween::animate(double start, double end, std::function<void(double)> write) {
    return animate([start] { return start; }, std::move(write), end);
}

Tween& Tween::ease(Easing easing) {
    _easing = easing;
    return *this;
}

Tween& Tween::delay(double seconds) {
    // The delay is negative time: after delay(0.5), a step of 0.6 leaves the tween 0.1 into its
    // first run.
    _time = -std::max(0.0, seconds);
    return *this;
}

Tween& Tween::repeat(int runs, double pauseSeconds) {
    _runs = runs;
    _pause = pauseSeconds;
    return *this;
}

Tween& Tween::reverse() {
    _reverse = true;
    return *this;
}

void Tween::advanceTime(double seconds) {
    // The pin keeps a shared target alive through the step, even if a callback drops the last
    // other share.
    const auto target = _target.pin();
    if (!target)
        cancel();

    _time += seconds;
    // One long step can finish several runs, since each pass takes one run's time off.
    while (!interrupted() && _time > TIME_TOLERANCE) {
        if (!_started)
            begin();
        const bool runEnds = _time >= _duration - TIME_TOLERANCE;
        if (!interrupted())
            apply(runEnds ? 1 : _time / _duration);
        if (!runEnds || interrupted())
            return;
        endRun();
    }
}

void Tween::begin() {
    _started = true;
    notify(_onStart);
    for (Track& track : _tracks)
        if (_target.alive())
            track.start = track.read();
}

void Tween::apply(double ratio) {
    const bool backwards = _reverse && _runsDone % 2 == 1;
    const double progress = platform::ease(_easing, backwards ? 1 - ratio : ratio);
    // Writing the end itself avoids the rounding error of start + (end - start).
    for (const Track& track : _tracks)
        if (_target.alive())
            track.write(progress == 1 ? track.end : track.start + (track.end - track.start) * progress);
    notify(_onUpdate);
}

void Tween::endRun() {
    // Surplus time carries over and the pause is owed as negative time: at 0.45, a duration of 0.4
    // and a pause of 0.1 leave -0.05.
    _time -= _duration + _pause;
    // The count is at least 1 by now, so a _runs of 0 (FOREVER) does not match it.
    _complete = ++_runsDone == _runs;
    notify(_complete ? _onComplete : _onRepeat);
}

} // namespace platform
