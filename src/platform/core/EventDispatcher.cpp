/*
 * Keeps listeners as shared subscriptions and sends events to them along a route worked out
 * beforehand. dispatch() collects the dispatchers that the event will pass, and invokeListeners()
 * runs a snapshot of the matching listeners at each. Listeners may therefore add, remove or
 * destroy while an event is under way. Removal marks a subscription as well as unlisting it, and
 * the mark is what a running snapshot checks.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>

namespace platform {

// Shared between the list and the snapshots of running dispatches, so it outlives its removal from
// the list.
struct EventDispatcher::Subscription {
    std::string type;
    OwnerRef owner;
    ListenerId identity;
    std::function<void(const Event&)> call;
    bool removed = false;

    bool is(std::string_view otherType, const Object* otherOwner, const ListenerId& otherIdentity) const {
        return type == otherType && owner.refersTo(otherOwner) && identity == otherIdentity;
    }
};

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // A listener may have destroyed this dispatcher: the rest of that dispatch must find nothing to call.
    for (const auto& listener : _listeners)
        listener->removed = true;
}

void EventDispatcher::addListener(std::string_view type, const Object* owner,
                                  std::function<void(const Event&)> function) {
    // The empty identity marks a plain function, which attachListener() does not check for
    // duplicates.
    attachListener(type, owner, {}, std::move(function));
}

void EventDispatcher::addListener(std::string_view type, const Object* owner, std::function<void()> function) {
    attachListener(type, owner, {}, [function = std::move(function)](const Event&) { function(); });
}

void EventDispatcher::removeListeners(std::string_view type, const Object* owner) {
    detachListenersIf(
        [&](const Subscription& listener) { return listener.type == type && listener.owner.refersTo(owner); });
}

void EventDispatcher::removeListeners(const Object* owner) {
    detachListenersIf([&](const Subscription& listener) { return listener.owner.refersTo(owner); });
}

void EventDispatcher::removeAllListeners() {
    detachListenersIf([](const Subscription&) { return true; });
}

bool EventDispatcher::hasListener(std::string_view type) const {
    // Listeners of dead owners can stay listed until the next one is attached, so they must be
    // passed over here.
    return std::ranges::any_of(_listeners,
                               [&](const auto& listener) { return listener->type == type && listener->owner.alive(); });
}

void EventDispatcher::dispatch(const Event& event) {
    // A bubbling event goes on even without listeners here, because a parent may have some.
    if (_listeners.empty() && !event.bubbles())
        return;

    // The route is fixed and pinned first, because a listener may take the tree apart.
    struct Stop {
        EventDispatcher* dispatcher;
        // The pin is empty for a dispatcher that no shared_ptr owns. Such a one can die on the
        // way, and this reference then tells that its pointer must not be used.
        OwnerRef reference;
        std::shared_ptr<Object> pin;
    };
    std::vector<Stop> route;
    for (auto* next = this; next; next = event.bubbles() ? next->bubbleParent() : nullptr)
        route.push_back({next, OwnerRef(next), next->weak_from_this().lock()});

    // A listener may pass the event on to another dispatcher, so leave it as it came.
    auto* const outerTarget = std::exchange(event._target, this);
    // Only saved here, as invokeListeners() sets it anew at each stop.
    auto* const outerCurrentTarget = event._currentTarget;
    const auto outerPropagation = std::exchange(event._propagation, Event::Propagation::Free);
    // Once a listener has stopped the event, the remaining stops are skipped but the loop still
    // runs out, so the fields below are put back.
    for (const Stop& stop : route)
        if (event._propagation == Event::Propagation::Free && stop.reference.alive())
            stop.dispatcher->invokeListeners(event);
    event._target = outerTarget;
    event._currentTarget = outerCurrentTarget;
    event._propagation = outerPropagation;
}

void EventDispatcher::dispatch(std::string_view type, Value data, bool bubbles) {
    dispatch(Event(type, std::move(data), bubbles));
}

void EventDispatcher::attachListener(std::string_view type, const Object* owner, ListenerId identity,
                                     std::function<void(const Event&)> call) {
    // Each attachment first sweeps out the listeners whose owners have died.
    detachListenersIf([](const Subscription& listener) { return !listener.owner.alive(); });
    const auto same = [&](const auto& listener) { return listener->is(type, owner, identity); };
    // The same method for the same type and owner is already listed, and keeps its place in the
    // order.
    if (identity != ListenerId{} && std::ranges::any_of(_listeners, same))
        return;
    _listeners.push_back(
        std::make_shared<Subscription>(Subscription{std::string(type), OwnerRef(owner), identity, std::move(call)}));
}

void EventDispatcher::detachListener(std::string_view type, const Object* owner, ListenerId identity) {
    detachListenersIf([&](const Subscription& listener) { return listener.is(type, owner, identity); });
}

void EventDispatcher::detachListenersIf(const std::function<bool(const Subscription&)>& matches) {
    // What the listeners captured is let go only when the list is whole again.
    std::vector<std::shared_ptr<Subscription>> dropped;
    for (const auto& listener : _listeners)
        if (matches(*listener)) {
            // The mark serves twice: it selects what to erase below, and it stops a dispatch that
            // already has this listener in its snapshot.
            listener->removed = true;
            dropped.push_back(listener);
        }
    if (!dropped.empty())
        std::erase_if(_listeners, [](const auto& listener) { return listener->removed; });
}

void EventDispatcher::invokeListeners(const Event& event) {
    // The list may change while listeners run. A listener added meanwhile is not in this copy, and
    // one taken off stays valid in it.
    std::vector<std::shared_ptr<Subscription>> snapshot;
    for (const auto& listener : _listeners)
        if (listener->type == event.type())
            snapshot.push_back(listener);

    event._currentTarget = this;
    // From here on only the snapshot and the event are used, because a listener may destroy this
    // dispatcher.
    for (const auto& listener : snapshot) {
        // The pin keeps a shared owner alive through the call, even if the listener drops the last
        // other reference to it.
        if (const auto pin = listener->owner.pin(); pin && !listener->removed)
            listener->call(event);
        // Plain stopPropagation() does not end this loop; it only keeps dispatch() from going to
        // the next stop.
        if (event._propagation == Event::Propagation::Ended)
            break;
    }
}

} // namespace platform
