#pragma once

#include "platform/core/Singletons.h"

#include <string_view>

namespace platform {

/// All that makes one run differ from the next, and the trace output. The host installs it.
class System {
public:
    static System& instance() { return Singletons::require<System>(); }

    virtual ~System() = default;

    /// The wall clock, in milliseconds since 1970.
    virtual double now() const = 0;
    /// Today's day of the month in local time, 1 to 31.
    virtual int dayOfMonth() const = 0;
    /// The unseeded random source: uniform in [0, 1).
    virtual double random() = 0;
    virtual void trace(std::string_view line) = 0;
};

} // namespace platform
