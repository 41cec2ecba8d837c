/*
 * Counts things under headings in nested maps, and turns them into tab-separated lines that
 * another tally can add to its own.
 */
#include "playtest/monkey/Tally.h"

#include <fmt/format.h>

#include <sstream>

namespace playtest {

void Tally::add(std::string_view heading, std::string_view thing, std::int64_t times) {
    _headings[std::string(heading)][std::string(thing)] += times;
}

Tally::Counts Tally::under(std::string_view heading) const {
    const auto found = _headings.find(heading);
    return found == _headings.end() ? Counts() : found->second;
}

// Neither a heading nor a thing may contain a tab, since addEncoded splits there.
std::string Tally::encode() const {
    std::string text;
    for (const auto& [heading, counts] : _headings)
        for (const auto& [thing, times] : counts)
            text += fmt::format("{}\t{}\t{}\n", heading, thing, times);
    return text;
}

// Adds to the counts already here, so 3 and 2 make 5. Skipping white space drops the newline left
// behind the previous number.
void Tally::addEncoded(const std::string& text) {
    std::istringstream fields(text);
    std::string heading;
    std::string thing;
    std::int64_t times = 0;
    while (std::getline(fields >> std::ws, heading, '\t') && std::getline(fields, thing, '\t') && fields >> times)
        add(heading, thing, times);
}

} // namespace playtest
