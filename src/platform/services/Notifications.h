#pragma once

#include <string_view>

namespace platform {

/// Local notifications and the application's badge. A device without them has none installed.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Replaces a pending notification of the same id.
    virtual void schedule(int id, double delaySeconds, std::string_view title, std::string_view text) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
    virtual void setBadgeNumber(int number) = 0;
};

} // namespace platform
