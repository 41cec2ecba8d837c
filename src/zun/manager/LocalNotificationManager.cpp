#include "zun/manager/LocalNotificationManager.h"

#include "platform/core/System.h"
#include "platform/services/Notifications.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"

#include <fmt/format.h>

using namespace platform;

namespace zun {

namespace {

constexpr std::string_view TEXT = "Lives replenished! It's time to go out to the field and play on!";
constexpr double REPEAT_SECONDS = 60;

Notifications* notifications() {
    return Singletons::find<Notifications>();
}

bool mayNotify() {
    return notifications() && GlobalConfig::userModel().notificationStatus();
}

std::string_view nameOf(NetworkType type) {
    return type == NetworkType::None ? "none" : type == NetworkType::Mobile ? "mobile" : "wifi";
}

} // namespace

void LocalNotificationManager::init() {
    if (!notifications()) {
        System::instance().trace("Local notifications are not supported on this device.");
        return;
    }
    notifications()->requestPermission();
    notifications()->addListener(Notifications::RECEIVED, this, &LocalNotificationManager::cancelAllNotifications);

    const auto clearBadge = [] { notifications()->setBadgeNumber(0); };
    Device::instance().addListener(Device::NETWORK_CHANGED, this, &LocalNotificationManager::onNetworkChanged);
    Device::instance().addListener(Device::INVOKE, this, clearBadge);
    // The start of the application counts as an invocation too.
    clearBadge();
    cancelAllNotifications();
}

NetworkType LocalNotificationManager::getNetworkType() const {
    return Device::instance().networkType();
}

void LocalNotificationManager::scheduleNotification(double seconds) {
    if (mayNotify())
        notifications()->schedule(REFILE_NOTIFICATION_ID, seconds, BuildSettings::instance().gameTitle, TEXT);
}

void LocalNotificationManager::scheduleRepeatingNotification() {
    if (mayNotify())
        notifications()->scheduleRepeating(REFILE_NOTIFICATION_ID, REPEAT_SECONDS, BuildSettings::instance().gameTitle,
                                           TEXT);
}

void LocalNotificationManager::cancelAllNotifications() {
    if (notifications())
        notifications()->cancelAll();
}

void LocalNotificationManager::cancelLocalNotification(int id) {
    if (notifications())
        notifications()->cancel(id);
}

void LocalNotificationManager::onNetworkChanged() {
    System::instance().trace(fmt::format("Network reachable: {}, type: {}", isOnline(), nameOf(getNetworkType())));
}

} // namespace zun
