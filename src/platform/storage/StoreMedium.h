#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Where the named stores keep their text. The host installs it.
class StoreMedium {
public:
    virtual ~StoreMedium() = default;

    virtual bool exists(std::string_view name) const = 0;
    /// Nothing when the store is missing or cannot be read.
    virtual std::optional<std::string> read(std::string_view name) const = 0;
    /// All or nothing: after a failure, or a kill, the old text is still there.
    virtual bool write(std::string_view name, std::string_view text) = 0;
    /// Moves a damaged store out of the way, to where no write will reach it.
    virtual bool setAside(std::string_view name) = 0;
};

} // namespace platform
