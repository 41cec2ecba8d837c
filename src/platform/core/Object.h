#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

/// The base of everything that listens to events, owns delayed calls or travels inside a Value.
/// It may live in a shared_ptr, in a unique_ptr or as a member: its listeners and calls end with it either way.
/// Inherit it virtually, so that a class can be an event dispatcher and implement interfaces too.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    /// The second step of construction, run by create(): overrides and shared(this) work from here on.
    virtual void onCreated() {}

private:
    friend class OwnerRef;
    template <class T, class... Args>
    friend std::shared_ptr<T> create(Args&&... args);

    mutable std::shared_ptr<const Object*> _anchor;
};

/// Makes a shared object and runs its onCreated().
template <class T, class... Args>
std::shared_ptr<T> create(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Object&>(*object).onCreated();
    return object;
}

/// A share in an object that lives in a shared_ptr; null for a null, unshared or half-built object.
template <class T>
std::shared_ptr<T> shared(T* object) {
    const auto owner = object ? object->weak_from_this().lock() : nullptr;
    return owner ? std::shared_ptr<T>(owner, object) : nullptr;
}

/// A weak reference that works for any Object, even from inside its constructor.
class OwnerRef {
public:
    OwnerRef() = default;
    explicit OwnerRef(const Object* owner);

    /// Null once the owner is gone. A shared owner stays alive for as long as the result does.
    std::shared_ptr<const Object> pin() const;

    bool alive() const { return pin() != nullptr; }
    bool refersTo(const Object* owner) const { return _anchor && *_anchor == owner; }

private:
    std::shared_ptr<const Object*> _anchor;
};

/// Binds a method or a lambda to its owner: the result pins the owner while it runs and does nothing once it is gone.
template <class Owner, class Function>
auto guarded(Owner* owner, Function function) {
    return [owner, reference = OwnerRef(owner), function = std::move(function)](auto&&... args) {
        if (const auto pin = reference.pin()) {
            if constexpr (std::is_member_function_pointer_v<Function>)
                (owner->*function)(std::forward<decltype(args)>(args)...);
            else
                function(std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace platform
