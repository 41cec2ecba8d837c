/*
 * Adds up the ticks and makes at most one call in each, however long the tick was.
 */
#include "platform/core/DelayedCall.h"

#include <algorithm>

namespace platform {

DelayedCall::DelayedCall(double seconds, const Object* owner, std::function<void()> call)
    : _owner(owner), _call(std::move(call)), _delay(std::max(0.0, seconds)) {}

DelayedCall& DelayedCall::repeat(int calls) {
    _calls = calls;
    return *this;
}

DelayedCall& DelayedCall::keepOwnerAlive() {
    _heldOwner = _owner.pin();
    return *this;
}

void DelayedCall::cancel() {
    _complete = true;
}

void DelayedCall::advanceTime(double seconds) {
    const auto owner = _owner.pin();
    if (!owner)
        cancel();

    _time += seconds;
    if (_complete || _time < _delay - TIME_TOLERANCE)
        return;
    // The surplus counts towards the next call: with a delay of 1, ticks of 0.4 call at 1.2 and
    // leave 0.2.
    _time -= _delay;
    // Settled before the call, so a cancel() from inside it is not overwritten.
    _complete = ++_callsMade == _calls;
    _call();
}

} // namespace platform
