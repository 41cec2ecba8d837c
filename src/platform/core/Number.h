#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// The number rules that data files, stores and game formulas share. None of them depends on the locale.
namespace platform {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// Cuts toward zero and wraps at 32 bits; NaN and the infinities give 0.
std::int32_t toInt(double number);

/// The floor of number + 0.5, so -2.5 gives -2.
double roundHalfUp(double number);

/// The shortest text that reads back as the same number: 7 gives "7". Exponent form from 1e21 and below 1e-6.
std::string numberText(double number);

/// The leading integer of a text, decimal or with a 0x prefix; NaN when there is none.
double parseLeadingInt(std::string_view text);

/// The leading decimal number of a text, or a signed "Infinity"; NaN when there is none.
double parseLeadingNumber(std::string_view text);

/// The number that a whole text spells, white space aside: blank gives 0, anything else that is no number NaN.
double parseNumber(std::string_view text);

} // namespace platform
