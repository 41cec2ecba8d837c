#pragma once

#include "host/common/StandInDevice.h"

namespace host {

/// A stand-in device that opens pages in the desktop's browser.
class DesktopDevice : public StandInDevice {
public:
    using StandInDevice::StandInDevice;

    /// Sends ACTIVATE or DEACTIVATE when that is a change. The application starts active.
    void setActive(bool active);

    void keepAwake() override;
    /// Only web and mail addresses: the desktop would hand any other kind to whichever program claims it.
    void openUrl(std::string_view url) override;

private:
    bool _active = true;
};

} // namespace host
