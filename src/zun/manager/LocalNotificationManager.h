#pragma once

#include "platform/services/Device.h"

namespace zun {

/// Tells the player that lives are back while the game is closed, and tells the screens whether there is a network.
/// On a device without notifications it schedules and cancels nothing.
class LocalNotificationManager : public virtual platform::Object, public platform::Singleton<LocalNotificationManager> {
public:
    static constexpr int REFILE_NOTIFICATION_ID = 666;

    explicit LocalNotificationManager(platform::SingletonKey) {}

    void init();

    platform::NetworkType getNetworkType() const;
    /// A device that cannot tell counts as online.
    bool isOnline() const { return getNetworkType() != platform::NetworkType::None; }

    /// These two do nothing while the player has notifications switched off.
    void scheduleNotification(double seconds);
    void scheduleRepeatingNotification();

    void cancelAllNotifications();
    void cancelLocalNotification(int id);
    void cancelRepeatingNotification(int id) { cancelLocalNotification(id); }

private:
    void onNetworkChanged();
};

} // namespace zun
