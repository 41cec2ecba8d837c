#pragma once

#include "platform/core/DelayedCall.h"

namespace platform {

/// A restartable tick on the root clock, to be kept as a member: it stops when it is destroyed.
class Timer {
public:
    explicit Timer(double milliseconds, int ticks = DelayedCall::FOREVER);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    /// Calls a method of the owner, or a lambda, on every tick. A running timer goes on undisturbed.
    template <class Owner, class Function>
    void start(Owner* owner, Function function) {
        startCalling(owner, guarded(owner, std::move(function)));
    }

    void stop();
    bool running() const;

private:
    void startCalling(const Object* owner, std::function<void()> tick);

    double _seconds;
    int _ticks;
    std::weak_ptr<DelayedCall> _call;
};

} // namespace platform
