/*
 * Converts numbers to 32-bit integers and to text, and reads them back from text. The parsers
 * share small readers that each cut what they recognise off the front of a view: sign, then
 * prefix, then digits. NaN stands for "nothing read" and passes through the sign's multiplication
 * unchanged.
 */
#include "platform/core/Number.h"

#include <array>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
constexpr std::string_view INFINITY_TEXT = "Infinity";
constexpr double INFINITE = std::numeric_limits<double>::infinity();

// Each take… function reads from the front of the text and leaves the rest in it.

void takeWhiteSpace(std::string_view& text) {
    // For text that is all white space the search gives npos, which min() turns into the full
    // size.
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
}

bool take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

double takeSign(std::string_view& text) {
    takeWhiteSpace(text);
    if (take(text, "-"))
        return -1;
    take(text, "+");
    return 1;
}

bool takeHexPrefix(std::string_view& text) {
    return take(text, "0x") || take(text, "0X");
}

// NaN marks that no digit has been read yet, so text without digits gives NaN and not 0. In base
// 16, "2F" gives 2, then 2 * 16 + 15 = 47.
double takeDigits(std::string_view& text, int base) {
    double number = NOT_A_NUMBER;
    int digit = 0;
    while (!text.empty() && std::from_chars(text.data(), text.data() + 1, digit, base).ec == std::errc()) {
        number = std::isnan(number) ? digit : number * base + digit;
        text.remove_prefix(1);
    }
    return number;
}

double takeDecimal(std::string_view& text) {
    if (take(text, INFINITY_TEXT))
        return INFINITE;
    // from_chars would also accept a minus sign, "inf" and "nan". Asking for a digit or point
    // first makes "--5" NaN, as the caller has already taken one sign.
    if (text.find_first_of("0123456789.") != 0)
        return NOT_A_NUMBER;

    double number = NOT_A_NUMBER;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view read(text.data(), end);
    text.remove_prefix(read.size());
    // from_chars leaves the number untouched when it is out of range, so the result is chosen
    // here: "1e400" gives infinity and "1e-400" gives 0.
    if (error == std::errc::result_out_of_range)
        return read.find('-') == std::string_view::npos ? INFINITE : 0;
    return number;
}

} // namespace

std::int32_t toInt(double number) {
    if (!std::isfinite(number))
        return 0;
    constexpr double WRAP = 4294967296.0;
    // fmod brings the value within the range of the 64-bit cast, which would otherwise be
    // undefined for huge numbers. The narrowing then wraps: 3000000000 gives -1294967296.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, WRAP)));
}

double roundHalfUp(double number) {
    return std::floor(number + 0.5);
}

std::string numberText(double number) {
    if (std::isnan(number))
        return "NaN";
    // Negative zero is not below 0, so it falls through to "0" without a sign.
    if (number < 0)
        return "-" + numberText(-number);
    if (std::isinf(number))
        return std::string(INFINITY_TEXT);
    if (number == 0)
        return "0";

    const bool plain = number >= 1e-6 && number < 1e21;
    std::array<char, 64> buffer{};
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    std::string text(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, format).ptr);
    // to_chars writes at least two exponent digits, so 1e-7 arrives as "1e-07" and loses its
    // padding zero here.
    if (const auto padded = text.find("e-0"); padded != std::string::npos)
        text.erase(padded + 2, 1);
    return text;
}

double parseLeadingInt(std::string_view text) {
    const double sign = takeSign(text);
    const int base = takeHexPrefix(text) ? 16 : 10;
    return sign * takeDigits(text, base);
}

double parseLeadingNumber(std::string_view text) {
    const double sign = takeSign(text);
    return sign * takeDecimal(text);
}

double parseNumber(std::string_view text) {
    takeWhiteSpace(text);
    if (text.empty())
        return 0;
    const double sign = takeSign(text);
    const double number = takeHexPrefix(text) ? takeDigits(text, 16) : takeDecimal(text);
    takeWhiteSpace(text);
    // Anything left over spoils the whole text: "12px" gives NaN here, while parseLeadingNumber
    // gives 12.
    return text.empty() ? sign * number : NOT_A_NUMBER;
}

} // namespace platform
