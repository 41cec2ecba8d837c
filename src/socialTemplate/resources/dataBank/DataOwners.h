#pragma once

#include <string_view>

/// Whose items are meant. Any text but USER_DATA selects the friend's.
namespace socialTemplate::DataOwners {

inline constexpr std::string_view USER_DATA = "USER_DATA";
inline constexpr std::string_view FRIEND_DATA = "FRIEND_DATA";

} // namespace socialTemplate::DataOwners
