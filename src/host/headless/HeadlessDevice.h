#pragma once

#include "host/common/StandInDevice.h"

namespace host {

/// A device that only records the pages that it is asked to open.
class HeadlessDevice : public StandInDevice {
public:
    using StandInDevice::StandInDevice;

    void openUrl(std::string_view url) override { _openedUrls.emplace_back(url); }
    const std::vector<std::string>& openedUrls() const { return _openedUrls; }

    std::optional<std::string> hostPageAddress() const override { return _hostPageAddress; }
    void setHostPageAddress(std::string_view address) { _hostPageAddress = address; }

private:
    std::vector<std::string> _openedUrls;
    std::optional<std::string> _hostPageAddress;
};

} // namespace host
