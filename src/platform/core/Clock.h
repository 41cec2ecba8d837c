#pragma once

#include "platform/core/DelayedCall.h"
#include "platform/core/Tween.h"

namespace platform {

/// Advances tweens and delayed calls in the order they were added.
/// A clock can ride on another one; taking it off freezes all that it carries.
/// Everything here may be called from inside an entry's callback.
/// To come back to a tween or a call, keep a weak_ptr to it: `_pulse = shared(&clock.tween(...))`.
class Clock : public Animatable {
public:
    /// An entry added during a tick first runs on the next one; adding it twice counts once.
    void add(std::shared_ptr<Animatable> entry);
    void remove(const Animatable* entry);
    bool contains(const Animatable* entry) const;
    bool empty() const;
    /// Drops every entry without completing it.
    void purge();

    Tween& tween(Object* target, double seconds);
    Tween& tween(const std::shared_ptr<Object>& target, double seconds) { return tween(target.get(), seconds); }
    /// Drops the target's tweens without completing them.
    void removeTweensOf(const Object* target);
    bool containsTweensOf(const Object* target) const;

    /// Calls a method of the owner, or a lambda, if the owner still lives by then.
    template <class Owner, class Function>
    DelayedCall& delayCall(double seconds, Owner* owner, Function function) {
        return addCall(seconds, owner, guarded(owner, std::move(function)));
    }
    void removeCallsOf(const Object* owner);

    void advanceTime(double seconds) override;

private:
    struct Entry {
        std::shared_ptr<Animatable> animatable;
        Tween* tween = nullptr;
        std::shared_ptr<const Object> heldTarget;

        bool animates(const Object* target) const { return tween && tween->target().refersTo(target); }
    };

    DelayedCall& addCall(double seconds, const Object* owner, std::function<void()> call);
    void append(std::shared_ptr<Animatable> animatable, Tween* tween);
    void removeIf(const std::function<bool(const Entry&)>& matches);

    /// A removed entry leaves an empty place until the end of a tick, so that positions hold during it.
    std::vector<Entry> _entries;
};

} // namespace platform
