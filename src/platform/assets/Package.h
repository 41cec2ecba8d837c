#pragma once

#include "platform/core/Singletons.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The files that ship with the application, by relative path. The host installs it.
class Package {
public:
    static Package& instance() { return Singletons::require<Package>(); }

    virtual ~Package() = default;

    /// Nothing when there is no such file, or the path leads out of the package.
    virtual std::optional<std::string> read(std::string_view path) const = 0;

    /// As read(), but the answer comes on a later frame.
    void load(std::string_view path, std::function<void(const std::optional<std::string>&)> onLoaded) const;
};

} // namespace platform
