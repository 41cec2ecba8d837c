/*
 * Reads entries out of loosely typed objects and writes back only values that differ from a
 * default. Number reads go through the entry's text form, so a stored number and its text take the
 * same path. The setters skip a default value but leave in place whatever the key already holds.
 */
#include "utils/DataUtils.h"

#include "platform/core/Number.h"

#include <fmt/format.h>

#include <cmath>

using namespace platform;

namespace utils::DataUtils {
namespace {

bool isScalar(const Value& value) {
    return value.isFlag() || value.isNumber() || value.isText();
}

bool looselyEqual(const Value& first, const Value& second) {
    // Null and absent are settled first, so a missing value never gets as far as the number
    // comparison: null and 0 differ.
    if (first.isNothing() || second.isNothing())
        return first.isNothing() && second.isNothing();
    if (first.kind() != second.kind() && isScalar(first) && isScalar(second))
        return first.toNumber() == second.toNumber();
    return first == second;
}

std::optional<Point> pointOf(const Value& list) {
    if (!list.isList() || list.size() < 2)
        return std::nullopt;
    return Point{list.at(0).toNumber(), list.at(1).toNumber()};
}

} // namespace

Value safeValue(const Value& object, std::string_view key, Value fallback) {
    return object.get(key, std::move(fallback));
}

int intValue(const Value& object, std::string_view key, int fallback) {
    return toInt(parseLeadingInt(object.get(key, fallback).toText()));
}

double numberValue(const Value& object, std::string_view key, int fallback) {
    return parseLeadingNumber(object.get(key, fallback).toText());
}

bool booleanValue(const Value& object, std::string_view key, bool fallback) {
    return object[key].isFlag() ? object[key].toBool() : fallback;
}

Value arrayValue(const Value& object, std::string_view key, Value fallback) {
    if (!object.has(key))
        return fallback;
    const Value entry = object[key];
    if (!entry.isList() && !entry.isNothing())
        throw std::runtime_error(fmt::format("Property named '{}' is defined but is not a Array class instance.", key));
    // The fallback stands in for a missing key only; a key that holds null gives null even when a
    // fallback was passed.
    return entry.isList() ? entry : nullptr;
}

std::optional<Point> pointValue(const Value& object, std::string_view key, const Value& fallback) {
    const auto point = pointOf(arrayValue(object, key));
    // A list with fewer than two items also falls through: [5] gives the default's point, or no
    // point when the default is too short as well.
    return point ? point : pointOf(fallback);
}

void setValueIfNotDefault(const Value& object, std::string_view key, const Value& value, const Value& fallback) {
    if (!looselyEqual(value, fallback))
        object.set(key, value);
}

void setIntIfNotDefault(const Value& object, std::string_view key, int value, int fallback) {
    if (value != fallback)
        object.set(key, value);
}

void setNumberIfNotDefault(const Value& object, std::string_view key, double value, double fallback) {
    // There is no tolerance, so the smallest difference is written. A NaN difference compares
    // false.
    if (std::abs(value - fallback) > 0)
        object.set(key, value);
}

} // namespace utils::DataUtils
