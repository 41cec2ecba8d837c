#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singletons.h"

#include <optional>

namespace platform {

/// Unknown where the device cannot tell.
enum class NetworkType { Unknown = -1, None, Mobile, Wifi };

/// The device and the application's place on it. The host installs it and sends its events, KeyEvent among them.
class Device : public EventDispatcher {
public:
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view INVOKE = "invoke";
    static constexpr std::string_view NETWORK_CHANGED = "networkChanged";

    static Device& instance() { return Singletons::require<Device>(); }

    virtual std::string manufacturer() const = 0;
    virtual std::string operatingSystem() const = 0;
    /// Whether this is the Kindle edition, which runs on Android.
    virtual bool isKindle() const = 0;
    bool isAndroid() const { return manufacturer().find("Android") != std::string::npos; }
    bool isIos() const { return manufacturer().find("iOS") != std::string::npos; }

    virtual NetworkType networkType() const = 0;

    virtual void keepAwake() = 0;
    /// These two give false where the device cannot do it.
    virtual bool hideSystemBars() = 0;
    virtual bool enterImmersiveMode() = 0;
    virtual void enterFullScreen() = 0;

    /// The address of the page that the application is embedded in, if there is one.
    virtual std::optional<std::string> hostPageAddress() const = 0;
    /// Hands an address to the system's browser.
    virtual void openUrl(std::string_view url) = 0;
    /// Ends the application once the current frame is over.
    virtual void exit() = 0;
};

} // namespace platform
