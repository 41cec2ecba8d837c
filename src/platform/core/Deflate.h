#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Unpacks raw DEFLATE data (RFC 1951); nothing when it is corrupt or cut short.
std::optional<std::string> inflateRaw(std::string_view packed);

} // namespace platform
