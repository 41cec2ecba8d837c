#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace playtest {

/// How often each thing happened, under headings.
class Tally {
public:
    using Counts = std::map<std::string, std::int64_t, std::less<>>;

    void add(std::string_view heading, std::string_view thing, std::int64_t times = 1);
    Counts under(std::string_view heading) const;

    /// The form in which a tally goes from one process to another.
    std::string encode() const;
    void addEncoded(const std::string& text);

private:
    std::map<std::string, Counts, std::less<>> _headings;
};

namespace Heading {
inline constexpr std::string_view FRAMES = "frames";
inline constexpr std::string_view SCREENS = "screens";
inline constexpr std::string_view POPUPS = "popups";
inline constexpr std::string_view LEVELS = "levels";
inline constexpr std::string_view POWER_UPS = "power-ups";
inline constexpr std::string_view EVENTS = "events";
inline constexpr std::string_view DEEDS = "deeds";
inline constexpr std::string_view ERRORS = "logged errors";
} // namespace Heading

} // namespace playtest
