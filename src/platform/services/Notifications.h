#pragma once

#include "platform/core/EventDispatcher.h"

namespace platform {

/// Local notifications and the application's badge. A device without them has none installed.
class Notifications : public EventDispatcher {
public:
    /// A notification came due while the application ran, or the player came back through one.
    static constexpr std::string_view RECEIVED = "notificationReceived";

    /// Registers the application with the device, which may ask the player.
    virtual void requestPermission() = 0;

    /// Replaces a pending notification of the same id.
    virtual void schedule(int id, double delaySeconds, std::string_view title, std::string_view text) = 0;
    /// The first comes after one interval.
    virtual void scheduleRepeating(int id, double intervalSeconds, std::string_view title, std::string_view text) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
    virtual void setBadgeNumber(int number) = 0;
};

} // namespace platform
