#pragma once

#include <string_view>

namespace minigames {

/// The two ways to refill: full nodes push their blocks down, or empty nodes pull from above.
namespace PropagationType {
inline constexpr std::string_view DROP_TOKENS_TO_EMPTY_NODES = "DropToEmptyNodes";
inline constexpr std::string_view EMPTY_NODES_REQUEST_TOKENS = "EmptyNodesRequestTokens";
} // namespace PropagationType

} // namespace minigames
