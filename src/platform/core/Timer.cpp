/*
 * Runs ticks as a repeated delayed call on the root clock; the timer refers to that call weakly,
 * so one that has been freed simply counts as not running.
 */
#include "platform/core/Timer.h"

#include "platform/core/FrameLoop.h"

namespace platform {

Timer::Timer(double milliseconds, int ticks) : _seconds(milliseconds / 1000), _ticks(ticks) {}

Timer::~Timer() {
    stop();
}

void Timer::stop() {
    if (const auto call = _call.lock())
        call->cancel();
}

bool Timer::running() const {
    const auto call = _call.lock();
    return call && !call->isComplete();
}

void Timer::startCalling(const Object* owner, std::function<void()> tick) {
    if (!running())
        _call = shared(&rootClock().delayCall(_seconds, owner, std::move(tick)).repeat(_ticks));
}

} // namespace platform
