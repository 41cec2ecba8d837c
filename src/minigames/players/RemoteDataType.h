#pragma once

#include <string_view>

namespace minigames {

/// The kinds of record that two remote players exchange.
namespace RemoteDataType {
inline constexpr std::string_view MOVE_COORDINATES = "moveCoordinates";
inline constexpr std::string_view HANDSHAKE = "readyHandshake";
inline constexpr std::string_view SKILL_USE_PARAMETERS = "skillUseParameters";
inline constexpr std::string_view SKILL_CHARGE_PARAMETERS = "skillChargeParameters";
inline constexpr std::string_view POINTED_NODE = "pointedNode";
inline constexpr std::string_view EMOTION = "emo";
} // namespace RemoteDataType

} // namespace minigames
