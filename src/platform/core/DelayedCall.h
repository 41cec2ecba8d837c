#pragma once

#include "platform/core/Animatable.h"

namespace platform {

/// Calls a function after a delay, once or repeatedly, unless its owner has died by then.
class DelayedCall : public Animatable {
public:
    static constexpr int FOREVER = 0;

    DelayedCall(double seconds, const Object* owner, std::function<void()> call);

    /// Calls that many times in all, one delay apart.
    DelayedCall& repeat(int calls);
    /// Has the clock hold a shared owner until the last call: for an object that nobody else owns while it runs.
    DelayedCall& keepOwnerAlive();
    void cancel();

    const OwnerRef& owner() const { return _owner; }

    void advanceTime(double seconds) override;
    bool isComplete() const override { return _complete; }

private:
    OwnerRef _owner;
    std::shared_ptr<const Object> _heldOwner;
    std::function<void()> _call;
    double _delay;
    double _time = 0;
    int _calls = 1;
    int _callsMade = 0;
    bool _complete = false;
};

} // namespace platform
