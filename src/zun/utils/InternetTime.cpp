/*
 * Turns a date and time with a zone into UTC milliseconds: parse reads the six fields, finds where
 * the zone starts and subtracts the offset that offsetOf works out.
 */
#include "zun/utils/InternetTime.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace zun::InternetTime {

namespace {

namespace chrono = std::chrono;

std::optional<chrono::minutes> offsetOf(const std::string& zone) {
    constexpr std::size_t COMPACT_LENGTH = std::string_view("+hhmm").size();
    if (zone == "Z")
        return chrono::minutes(0);

    char sign = 0;
    int first = 0;
    int second = 0;
    // The first number stops at a colon, so "+05:30" gives 5 and 30 in three fields. "+0530" gives
    // 530 in two, which is split below into 5 * 60 + 30 = 330 minutes.
    const int fields = std::sscanf(zone.c_str(), "%c%4d:%2d", &sign, &first, &second);
    if (fields < 2 || (sign != '+' && sign != '-'))
        return std::nullopt;

    int minutes = first;
    if (fields == 3)
        minutes = first * 60 + second;
    else if (zone.size() == COMPACT_LENGTH)
        minutes = first / 100 * 60 + first % 100;
    return chrono::minutes(sign == '+' ? minutes : -minutes);
}

} // namespace

std::optional<double> parse(std::string_view text) {
    const std::string whole(text);
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (std::sscanf(whole.c_str(), "%4d-%2u-%2uT%2d:%2d:%2d", &year, &month, &day, &hours, &minutes, &seconds) != 6)
        return std::nullopt;

    const auto date = chrono::year(year) / chrono::month(month) / chrono::day(day);
    // The search starts at the T, because the hyphens of the date would otherwise pass for the
    // sign of a zone.
    const auto zoneStart = whole.find_first_of("Z+-", whole.find('T'));
    const auto offset = zoneStart == std::string::npos ? std::nullopt : offsetOf(whole.substr(zoneStart));
    if (!date.ok() || !offset)
        return std::nullopt;

    // A zone ahead of UTC has the later clock, so 10:00 at +05:30 becomes 04:30.
    const auto time =
        chrono::sys_days(date) + chrono::hours(hours) + chrono::minutes(minutes) + chrono::seconds(seconds) - *offset;
    return chrono::duration<double, std::milli>(time.time_since_epoch()).count();
}

} // namespace zun::InternetTime
