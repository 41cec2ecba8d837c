#pragma once

#include "platform/services/CredentialStore.h"

#include <map>

namespace host {

/// For a host without protected storage: a secret lasts as long as the process, and is never written anywhere.
class MemoryCredentialStore : public platform::CredentialStore {
public:
    void setSecret(std::string_view key, std::string_view secret) override { _secrets[std::string(key)] = secret; }

    std::optional<std::string> secret(std::string_view key) const override {
        const auto found = _secrets.find(key);
        return found == _secrets.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::string, std::string, std::less<>> _secrets;
};

} // namespace host
