#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace utils::StringUtil {

/// Pads the number's text to the size; a longer text is left whole. The alignment is "right", "left" or "center".
std::string constSizeStringFromNumber(double number, int size, std::string_view fill = " ",
                                      std::string_view align = "right");

/// A text that lacks the marker comes back as it is.
std::string replaceFirst(std::string text, std::string_view marker, std::string_view replacement);

/// The pieces between the separators, empty ones included; there is always at least one.
std::vector<std::string> split(std::string_view text, char separator);

} // namespace utils::StringUtil
