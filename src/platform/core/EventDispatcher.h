#pragma once

#include "platform/core/Event.h"

#include <array>
#include <cstring>

namespace platform {

/// Sends events to listeners, synchronously and in the order in which they were added.
/// A listener added during a dispatch does not run in it; one removed during it no longer does.
/// Every listener has an owner, which is pinned while the listener runs and takes it along when it dies.
class EventDispatcher : public virtual Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    /// The method takes nothing, the event's data, or the event as its own class (it then hears no other class).
    /// Adding the same method of the same owner again changes nothing.
    template <class Owner, class Class, class... Parameter>
    void addListener(std::string_view type, Owner* owner, void (Class::*method)(Parameter...)) {
        Class* receiver = owner;
        attachListener(type, owner, listenerIdOf(method), [receiver, method]([[maybe_unused]] const Event& event) {
            if ((eventFits<Parameter>(event) && ...))
                (receiver->*method)(eventArgument<Parameter>(event)...);
        });
    }

    /// A function has no identity: each one added is a listener of its own, and removeListeners() takes it off.
    void addListener(std::string_view type, const Object* owner, std::function<void(const Event&)> function);
    void addListener(std::string_view type, const Object* owner, std::function<void()> function);

    template <class Class, class... Parameter>
    void removeListener(std::string_view type, const Object* owner, void (Class::*method)(Parameter...)) {
        detachListener(type, owner, listenerIdOf(method));
    }

    void removeListeners(std::string_view type, const Object* owner);
    void removeListeners(const Object* owner);
    void removeAllListeners();
    bool hasListener(std::string_view type) const;

    void dispatch(const Event& event);
    void dispatch(std::string_view type, Value data = {}, bool bubbles = false);

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Subscription;
    using ListenerId = std::array<char, sizeof(void (Object::*)())>;

    template <class Method>
    static ListenerId listenerIdOf(Method method) {
        ListenerId identity{};
        static_assert(sizeof(method) == sizeof(identity));
        std::memcpy(identity.data(), &method, sizeof(method));
        return identity;
    }

    template <class Parameter, class Bare = std::remove_cvref_t<Parameter>>
    static bool eventFits(const Event& event) {
        if constexpr (std::same_as<Bare, Value> || std::same_as<Bare, Event>)
            return true;
        else
            return dynamic_cast<const Bare*>(&event) != nullptr;
    }

    template <class Parameter, class Bare = std::remove_cvref_t<Parameter>>
    static const Bare& eventArgument(const Event& event) {
        if constexpr (std::same_as<Bare, Value>)
            return event.data();
        else
            return static_cast<const Bare&>(event);
    }

    void attachListener(std::string_view type, const Object* owner, ListenerId identity,
                        std::function<void(const Event&)> call);
    void detachListener(std::string_view type, const Object* owner, ListenerId identity);
    void detachListenersIf(const std::function<bool(const Subscription&)>& matches);
    void invokeListeners(const Event& event);

    std::vector<std::shared_ptr<Subscription>> _listeners;
};

} // namespace platform
