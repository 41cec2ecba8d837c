#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace platform {

/// A constructor that takes this key can be called by the holder alone.
class SingletonKey {
    friend class Singletons;
    SingletonKey() = default;
};

/// The one holder of all process-wide state, so that a whole game can be torn down and booted again.
/// A class with static operations keeps its data in a private struct and reaches it through get().
class Singletons {
public:
    /// The instance of T, made on first use. If T has a public start(SingletonKey), that runs once the instance can
    /// be found: work that may lead back to T belongs there, not in the constructor.
    template <class T>
    static T& get() {
        if (T* existing = find<T>())
            return *existing;
        T& made = install<T>(make<T>());
        if constexpr (requires(SingletonKey key) { made.start(key); })
            made.start(SingletonKey());
        return made;
    }

    /// The instance of T if there is one.
    template <class T>
    static T* find() {
        return static_cast<T*>(_slot<T>);
    }

    /// The instance that somebody must have installed.
    template <class T>
    static T& require() {
        if (!find<T>())
            throw std::logic_error("A required instance has not been installed.");
        return *find<T>();
    }

    /// Makes the given object the instance of T; this is how a host supplies the body of an interface.
    template <class T>
    static T& install(std::shared_ptr<std::type_identity_t<T>> instance) {
        T& installed = *instance;
        hold(_slot<T>, std::move(instance));
        return installed;
    }

    /// The next get() makes a new T. The old one lives on until reset(), since others may still refer to it.
    template <class T>
    static void forget() {
        _slot<T> = nullptr;
    }

    /// Destroys every instance, the youngest first.
    static void reset();

private:
    template <class T>
    static std::shared_ptr<T> make() {
        if constexpr (std::is_default_constructible_v<T>)
            return std::make_shared<T>();
        else
            return std::make_shared<T>(SingletonKey());
    }

    static void hold(void*& slot, std::shared_ptr<void> instance);

    template <class T>
    static inline void* _slot = nullptr;
};

/// Gives a class its instance() accessor.
template <class T>
class Singleton {
public:
    static T& instance() { return Singletons::get<T>(); }
};

} // namespace platform
