#pragma once

#include "platform/services/Device.h"

namespace host {

enum class DeviceKind { Android, Ios, Kindle, Desktop };

/// From "android", "ios", "kindle" or "desktop".
std::optional<DeviceKind> parseDeviceKind(std::string_view name);

/// What every host answers for the kind of device that it stands in for. It has no system bars to hide and no host
/// page, and leaves it to the host's loop to notice a request to exit.
class StandInDevice : public platform::Device {
public:
    StandInDevice(DeviceKind kind, bool online) : _kind(kind), _online(online) {}

    DeviceKind kind() const { return _kind; }
    void setOnline(bool online);
    bool exitRequested() const { return _exitRequested; }

    std::string manufacturer() const override;
    std::string operatingSystem() const override;
    bool isKindle() const override { return _kind == DeviceKind::Kindle; }
    platform::NetworkType networkType() const override;

    void keepAwake() override {}
    bool hideSystemBars() override { return true; }
    bool enterImmersiveMode() override { return true; }
    void enterFullScreen() override {}

    std::optional<std::string> hostPageAddress() const override { return std::nullopt; }
    void exit() override { _exitRequested = true; }

private:
    DeviceKind _kind;
    bool _online;
    bool _exitRequested = false;
};

} // namespace host
