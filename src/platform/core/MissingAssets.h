#pragma once

#include <set>
#include <string>
#include <string_view>

/// What has been asked for by name and was not there. The game carries on without such things, so a misspelt name
/// shows only as a gap or a silence; this list lets a tool or a test tell.
namespace platform::MissingAssets {

/// The kind is a word such as "texture" or "sound".
void note(std::string_view kind, std::string_view name);
/// Each as "kind name".
const std::set<std::string>& all();

} // namespace platform::MissingAssets
