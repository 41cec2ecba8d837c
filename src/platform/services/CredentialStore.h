#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The device's protected storage for passwords, which never go to a store or to the log. The host installs it.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual void setSecret(std::string_view key, std::string_view secret) = 0;
    virtual std::optional<std::string> secret(std::string_view key) const = 0;
};

} // namespace platform
