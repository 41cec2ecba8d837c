#pragma once

#include <string_view>

/// What a message to the game manager can ask for.
namespace zun::ActionNames {

inline constexpr std::string_view EXECUTE_COMMAND = "executeCommand";

} // namespace zun::ActionNames
