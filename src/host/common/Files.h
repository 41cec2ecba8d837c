#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// Nothing when the path is not a readable file.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes a temporary file, syncs it and renames it, so that the path holds the old bytes or the new ones, whole.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace host
