/*
 * Pads, replaces and splits text, working on bytes rather than on whole UTF-8 characters.
 */
#include "utils/StringUtil.h"

#include "platform/core/Number.h"

#include <stdexcept>

namespace utils::StringUtil {

std::string constSizeStringFromNumber(double number, int size, std::string_view fill, std::string_view align) {
    const std::string text = platform::numberText(number);
    std::string padding;
    // The fill is added once for each missing character, so a fill longer than one character makes
    // the result wider than the size.
    for (auto length = std::ssize(text); length < size; ++length)
        padding += fill;

    if (align == "right")
        return padding + text;
    if (align == "left")
        return text + padding;
    // An odd padding puts the extra character on the left: with three, the text goes in at (3 + 1)
    // / 2 = 2, leaving two before it and one after.
    if (align == "center")
        return padding.insert((padding.size() + 1) / 2, text);
    throw std::invalid_argument("Invalid align name.");
}

// An empty marker is found at position 0, so the replacement is put in front.
std::string replaceFirst(std::string text, std::string_view marker, std::string_view replacement) {
    if (const auto at = text.find(marker); at != std::string::npos)
        text.replace(at, marker.size(), replacement);
    return text;
}

// "a,,b" split at the comma gives "a", "" and "b".
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

} // namespace utils::StringUtil
