/*
 * Holds its entries in one list and walks it by index at each tick. Callbacks may change the list
 * during that walk, so removal only empties a place and addition only appends; the end of the tick
 * closes the gaps. Tweens are kept with a typed pointer and a pin on their target, which lets them
 * be found by target.
 */
#include "platform/core/Clock.h"

#include <algorithm>

namespace platform {

void Clock::add(std::shared_ptr<Animatable> entry) {
    if (!entry || contains(entry.get()))
        return;
    // A tween made elsewhere gets the same treatment as one made by tween().
    auto* tween = dynamic_cast<Tween*>(entry.get());
    append(std::move(entry), tween);
}

void Clock::remove(const Animatable* entry) {
    removeIf([entry](const Entry& held) { return held.animatable.get() == entry; });
}

bool Clock::contains(const Animatable* entry) const {
    return entry &&
           std::ranges::any_of(_entries, [entry](const Entry& held) { return held.animatable.get() == entry; });
}

bool Clock::empty() const {
    // Places emptied during a tick still count in the list's size, so each one is looked at.
    return std::ranges::none_of(_entries, [](const Entry& held) { return held.animatable != nullptr; });
}

void Clock::purge() {
    removeIf([](const Entry&) { return true; });
}

Tween& Clock::tween(Object* target, double seconds) {
    const auto tween = std::make_shared<Tween>(target, seconds);
    append(tween, tween.get());
    return *tween;
}

void Clock::removeTweensOf(const Object* target) {
    removeIf([target](const Entry& held) { return held.animates(target); });
}

bool Clock::containsTweensOf(const Object* target) const {
    // A finished tween may still hold its place, but no longer counts.
    return std::ranges::any_of(
        _entries, [target](const Entry& held) { return held.animates(target) && !held.tween->isComplete(); });
}

void Clock::removeCallsOf(const Object* owner) {
    removeIf([owner](const Entry& held) {
        const auto* call = dynamic_cast<const DelayedCall*>(held.animatable.get());
        return call && call->owner().refersTo(owner);
    });
}

void Clock::advanceTime(double seconds) {
    // Keeps a shared clock alive if a callback lets go of the last other reference to it.
    const auto self = weak_from_this().lock();
    // With three entries, one added by a callback lands at index 3, beyond this count, and waits
    // for the next tick.
    const std::size_t count = _entries.size();
    for (std::size_t index = 0; index < count; ++index) {
        // A copy, because the callback may empty this place or make the list move in memory.
        const auto animatable = _entries[index].animatable;
        if (!animatable)
            continue;
        animatable->advanceTime(seconds);
        if (animatable->isComplete()) {
            // The place is empty before the entry is destroyed, so a destructor that comes back to
            // this clock does not find it.
            const Entry finished = std::exchange(_entries[index], {});
        }
    }
    std::erase_if(_entries, [](const Entry& held) { return !held.animatable; });
}

DelayedCall& Clock::addCall(double seconds, const Object* owner, std::function<void()> call) {
    const auto delayed = std::make_shared<DelayedCall>(seconds, owner, std::move(call));
    append(delayed, nullptr);
    return *delayed;
}

void Clock::append(std::shared_ptr<Animatable> animatable, Tween* tween) {
    if (tween)
        tween->_takenOffClock = false;
    _entries.push_back({std::move(animatable), tween, tween ? tween->target().pin() : nullptr});
}

void Clock::removeIf(const std::function<bool(const Entry&)>& matches) {
    // Letting go of an entry can run destructors that come back here, so that waits until the walk is over.
    std::vector<Entry> removed;
    for (Entry& entry : _entries) {
        if (!entry.animatable || !matches(entry))
            continue;
        // append() clears this mark when the tween is added again.
        if (entry.tween)
            entry.tween->_takenOffClock = true;
        removed.push_back(std::exchange(entry, {}));
    }
}

} // namespace platform
