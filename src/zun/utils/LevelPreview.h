#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A build that runs inside a host page opens the level that the page's address names.
namespace zun::LevelPreview {

/// The value of the last "level" item of the address's query. It is an asset name, never a path.
std::optional<std::string> levelIdIn(std::string_view address);

} // namespace zun::LevelPreview
