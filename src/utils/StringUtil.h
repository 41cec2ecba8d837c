#pragma once

#include <string>
#include <string_view>

namespace utils::StringUtil {

/// Pads the number's text to the size; a longer text is left whole. The alignment is "right", "left" or "center".
std::string constSizeStringFromNumber(double number, int size, std::string_view fill = " ",
                                      std::string_view align = "right");

} // namespace utils::StringUtil
