/*
 * Reads loosely typed values and formats durations. The time functions all end in secondsToTime
 * and the list functions apply parseBoolean to each item, so a change to either reaches the
 * others.
 */
#include "zun/utils/ParseHelper.h"

#include "platform/core/Number.h"
#include "utils/DataUtils.h"

#include <fmt/format.h>

using namespace platform;

namespace zun::ParseHelper {

namespace {

constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;

} // namespace

Value parse(const Value& data, std::string_view key, Value fallback) {
    return utils::DataUtils::safeValue(data, key, std::move(fallback));
}

std::string msToTime(double milliseconds, std::string_view separator, bool withHours) {
    return secondsToTime(milliseconds / 1000, separator, withHours);
}

// Without hours, whole hours are dropped and not added to the minutes: 3725 seconds give "02:05",
// or "01:02:05" with hours.
std::string secondsToTime(double seconds, std::string_view separator, bool withHours) {
    const int total = toInt(seconds);
    const auto part = [separator](int amount, std::string_view symbol, bool last) {
        // A plain separator is left off the last part, but SYMBOLS marks every part, so 125
        // seconds give "02m 05s " with a space at the end.
        return fmt::format("{:02}{}", amount, separator == SYMBOLS ? symbol : last ? "" : separator);
    };
    return (withHours ? part(total / SECONDS_PER_HOUR, "h ", false) : "") +
           part(total % SECONDS_PER_HOUR / SECONDS_PER_MINUTE, "m ", false) +
           part(total % SECONDS_PER_MINUTE, "s ", true);
}

// The hours appear from exactly one hour on: 3599 gives "59:59" and 3600 gives "01:00:00".
std::string autoSecondsToTime(double seconds, std::string_view separator) {
    return secondsToTime(seconds, separator, seconds >= SECONDS_PER_HOUR);
}

bool parseBoolean(const Value& value) {
    return value.toBool() && value != "false" && value != "0";
}

std::vector<bool> parseArrayBoolean(const Value& list) {
    std::vector<bool> flags;
    for (const auto& item : list.items())
        flags.push_back(parseBoolean(item));
    return flags;
}

int countBoolean(const Value& list) {
    return static_cast<int>(std::ranges::count_if(list.items(), parseBoolean));
}

} // namespace zun::ParseHelper
