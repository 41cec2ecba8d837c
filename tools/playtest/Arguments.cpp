/*
 * Takes options out of the list of words by name, wherever they stand, and turns them into flags,
 * text or numbers. expectNoMore() has to come after all the requests, as it rejects whatever they
 * left.
 */
#include "playtest/Arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace playtest {

bool Arguments::flag(std::string_view name) {
    return std::erase(_words, name) > 0;
}

// Only the first occurrence goes, with the word after it; a repeated option is left over for
// expectNoMore().
std::optional<std::string> Arguments::text(std::string_view name) {
    const auto option = std::ranges::find(_words, name);
    if (option == _words.end())
        return std::nullopt;
    if (option + 1 == _words.end())
        throw std::invalid_argument(fmt::format("{} needs a value", name));
    std::string value(option[1]);
    _words.erase(option, option + 2);
    return value;
}

std::optional<int> Arguments::number(std::string_view name, int least, int most) {
    const auto digits = text(name);
    if (!digits)
        return std::nullopt;
    int value = 0;
    const char* end = digits->data() + digits->size();
    // The number has to fill the whole word: for 12x the parse stops at the x, short of the end,
    // and the value is refused.
    const auto [stop, error] = std::from_chars(digits->data(), end, value);
    if (error != std::errc() || stop != end || value < least || value > most)
        throw std::invalid_argument(fmt::format("{} needs a number from {} to {}", name, least, most));
    return value;
}

void Arguments::expectNoMore() const {
    if (!_words.empty())
        throw std::invalid_argument(fmt::format("unknown option {}", _words.front()));
}

} // namespace playtest
