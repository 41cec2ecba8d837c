#pragma once

#include "host/sandbox/Sandbox.h"
#include "platform/services/Notifications.h"

namespace host {

/// Keeps each installation's scheduled notifications in the database. One that comes due while the game runs is
/// traced and announced; nothing is shown.
class SandboxNotifications : public platform::Notifications {
public:
    explicit SandboxNotifications(Sandbox& sandbox);

    void requestPermission() override;
    void schedule(int id, double delaySeconds, std::string_view title, std::string_view text) override;
    void scheduleRepeating(int id, double intervalSeconds, std::string_view title, std::string_view text) override;
    void cancel(int id) override;
    void cancelAll() override;
    void setBadgeNumber(int number) override;

private:
    void add(int id, double seconds, bool repeats, std::string_view title, std::string_view text);
    void deliverDue();
    void findNextDue();

    Sandbox& _sandbox;
    /// By the wall clock; it spares each frame a look into the database.
    std::optional<double> _nextDue;
};

} // namespace host
