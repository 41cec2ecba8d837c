#pragma once

#include "platform/services/Notifications.h"

#include <map>

namespace test {

/// A device's notifications, as a list of what is pending.
class RecordingNotifications : public platform::Notifications {
public:
    void requestPermission() override {}
    void schedule(int id, double delaySeconds, std::string_view, std::string_view) override {
        pending[id] = delaySeconds;
    }
    void scheduleRepeating(int id, double intervalSeconds, std::string_view, std::string_view) override {
        pending[id] = intervalSeconds;
    }
    void cancel(int id) override { pending.erase(id); }
    void cancelAll() override { pending.clear(); }
    void setBadgeNumber(int number) override { badgeNumber = number; }

    /// The delay in seconds, by id.
    std::map<int, double> pending;
    int badgeNumber = 0;
};

} // namespace test
