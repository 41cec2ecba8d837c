#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Value.h"

/// Reads of loose data that give a default for a missing key or object, and writes that leave defaults out.
namespace utils::DataUtils {

/// A key that holds null gives null, not the default.
platform::Value safeValue(const platform::Value& object, std::string_view key, platform::Value fallback = nullptr);
/// The leading integer of the entry's text form, wrapped at 32 bits; 0 when there is none.
int intValue(const platform::Value& object, std::string_view key, int fallback = 0);
/// The leading decimal number of the entry's text form; NaN when there is none.
double numberValue(const platform::Value& object, std::string_view key, int fallback = 0);
/// Only a real flag counts: the text "true" gives the default.
bool booleanValue(const platform::Value& object, std::string_view key, bool fallback = false);
/// A list or null. Throws when the entry holds anything else.
platform::Value arrayValue(const platform::Value& object, std::string_view key, platform::Value fallback = nullptr);
/// The first two items of the entry, else of the default list. Throws as arrayValue() does.
std::optional<platform::Point> pointValue(const platform::Value& object, std::string_view key,
                                          const platform::Value& fallback = nullptr);

/// Compares loosely: absent equals null, and 1, "1" and true are all the same.
void setValueIfNotDefault(const platform::Value& object, std::string_view key, const platform::Value& value,
                          const platform::Value& fallback = nullptr);
void setIntIfNotDefault(const platform::Value& object, std::string_view key, int value, int fallback = 0);
/// NaN is never written.
void setNumberIfNotDefault(const platform::Value& object, std::string_view key, double value, double fallback = 0);

} // namespace utils::DataUtils
