#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A service that tells which campaign an installation, and its revenue, came from.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// The store's id of the application is empty but on iOS.
    virtual void setDeveloperKey(std::string_view key, std::string_view storeAppId) = 0;
    virtual void reportInstall() = 0;
    /// The service's own id for this installation.
    virtual std::string serviceUserId() const = 0;
    virtual void setAppUserId(std::string_view id) = 0;
    virtual void setCurrency(std::string_view code) = 0;
    virtual void sendEvent(std::string_view name, std::string_view revenue) = 0;
};

} // namespace platform
