#pragma once

#include "platform/display/Color.h"

#include <array>
#include <string_view>

namespace minigames {

/// The block colours by name.
namespace ManaNames {

inline constexpr std::string_view YELLOW = "yellow";
inline constexpr std::string_view GREEN = "green";
inline constexpr std::string_view RED = "red";
inline constexpr std::string_view BLUE = "blue";
inline constexpr std::string_view PURPLE = "purple";
inline constexpr std::string_view PINK = "pink";
inline constexpr std::string_view ORANGE = "orange";

/// The colours that can charge a spell.
inline constexpr std::array MANA_TYPES{GREEN, BLUE, YELLOW, RED, PURPLE};

/// White for any other name.
platform::Color manaColor(std::string_view name);
int manaFrame(std::string_view name);

} // namespace ManaNames

} // namespace minigames
