#pragma once

#include "platform/storage/StoreMedium.h"

#include <map>

namespace host {

/// Stores in memory. Hand the same medium to the next host, and the game restarts on the same device.
class MemoryStoreMedium : public platform::StoreMedium {
public:
    bool exists(std::string_view name) const override { return _texts.contains(name); }
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view text) override;
    /// The store's text is then found under its name with ".damaged" added.
    bool setAside(std::string_view name) override;

    /// Makes every change fail, as a full disk would.
    void setFailing(bool failing) { _failing = failing; }

private:
    std::map<std::string, std::string, std::less<>> _texts;
    bool _failing = false;
};

} // namespace host
