/*
 * Turns text such as "1280x720" into a Size, split at the first x, and throws unless both sides
 * pass.
 */
#include "host/graphics/Size.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <stdexcept>

namespace host {
namespace {

constexpr int SHORTEST_SIDE = 120;
constexpr int LONGEST_SIDE = 8192;

std::optional<int> sideFrom(std::string_view text) {
    int side = 0;
    const char* const end = text.data() + text.size();
    // Stopping short of the end rejects "800px". Empty or overflowing text does reach the end, but
    // leaves side at 0, which the range check turns down.
    const bool whole = std::from_chars(text.data(), end, side).ptr == end;
    return whole && side >= SHORTEST_SIDE && side <= LONGEST_SIDE ? std::optional(side) : std::nullopt;
}

} // namespace

Size Size::parse(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = sideFrom(text.substr(0, cross));
        const auto height = sideFrom(text.substr(cross + 1));
        if (width && height)
            return {*width, *height};
    }
    throw std::invalid_argument(
        fmt::format("--size takes WxH, each from {} to {}, not \"{}\"", SHORTEST_SIDE, LONGEST_SIDE, text));
}

} // namespace host
