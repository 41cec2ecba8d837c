/*
 * Answers questions about the device from a fixed table with a row for each DeviceKind, and
 * announces changes of the network. parseDeviceKind searches the table by option name, the text
 * getters by kind.
 */
#include "host/common/StandInDevice.h"

#include <array>

namespace host {
namespace {

using platform::NetworkType;

struct Identity {
    DeviceKind kind;
    std::string_view optionName;
    std::string_view manufacturer;
    std::string_view operatingSystem;
};

constexpr std::array<Identity, 4> IDENTITIES{{
    {DeviceKind::Android, "android", "Android Linux", "Linux"},
    {DeviceKind::Ios, "ios", "iOS", "iPhone OS"},
    {DeviceKind::Kindle, "kindle", "Android Linux", "Linux"},
    {DeviceKind::Desktop, "desktop", "Desktop Linux", "Linux"},
}};

// Dereferences the result without a check, which holds only while each DeviceKind has its row in
// IDENTITIES: a new kind needs one too.
const Identity& identityOf(DeviceKind kind) {
    return *std::ranges::find(IDENTITIES, kind, &Identity::kind);
}

} // namespace

std::optional<DeviceKind> parseDeviceKind(std::string_view name) {
    const auto* found = std::ranges::find(IDENTITIES, name, &Identity::optionName);
    return found == IDENTITIES.end() ? std::nullopt : std::optional(found->kind);
}

void StandInDevice::setOnline(bool online) {
    // The exchange stores the new value before the event goes out, so a listener that asks for
    // networkType gets the new answer.
    if (std::exchange(_online, online) != online)
        dispatch(NETWORK_CHANGED);
}

std::string StandInDevice::manufacturer() const {
    return std::string(identityOf(_kind).manufacturer);
}

std::string StandInDevice::operatingSystem() const {
    return std::string(identityOf(_kind).operatingSystem);
}

NetworkType StandInDevice::networkType() const {
    if (!_online)
        return NetworkType::None;
    return _kind == DeviceKind::Desktop ? NetworkType::Unknown : NetworkType::Wifi;
}

} // namespace host
