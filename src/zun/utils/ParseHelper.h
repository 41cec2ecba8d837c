#pragma once

#include "platform/core/Value.h"
#include "utils/Collections.h"

/// Small reads of loose data, and times as text.
namespace zun::ParseHelper {

/// As a separator, writes "h ", "m " and "s " after the parts of a time.
inline constexpr std::string_view SYMBOLS = "symbols";

/// The value of the key, even if it is null; the fallback when the key, or the whole object, is missing.
platform::Value parse(const platform::Value& data, std::string_view key, platform::Value fallback = nullptr);

using utils::VectorUtils::removeFromVector;

/// The minutes within the hour and the seconds, as in "07:05", after the whole hours if they are asked for.
std::string msToTime(double milliseconds, std::string_view separator = ":", bool withHours = false);
std::string secondsToTime(double seconds, std::string_view separator = ":", bool withHours = false);
/// Writes the hours only when there are any.
std::string autoSecondsToTime(double seconds, std::string_view separator = ":");

/// The truth of a value, except that the texts "false" and "0" are false too.
bool parseBoolean(const platform::Value& value);
std::vector<bool> parseArrayBoolean(const platform::Value& list);
int countBoolean(const platform::Value& list);

} // namespace zun::ParseHelper
