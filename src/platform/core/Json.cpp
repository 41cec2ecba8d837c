/*
 * Converts between JSON text and Value trees, with the library's own tree as the step between.
 * Parsing checks depth and syntax before the recursive conversion starts, which bounds that
 * recursion. Writing goes the other way, type by type, and whatever has no JSON form ends as null.
 */
#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr int MAX_DEPTH = 200;
// This is 2^53; beyond it a double can no longer hold every whole number.
constexpr double MAX_EXACT_INTEGER = 9007199254740992.0;

Value fromLibrary(const Json& json) {
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_array()) {
        Value list = Value::list();
        for (const Json& item : json)
            list.push(fromLibrary(item));
        return list;
    }
    if (json.is_object()) {
        Value map = Value::map();
        for (const auto& entry : json.items())
            map.set(entry.key(), fromLibrary(entry.value()));
        return map;
    }
    return nullptr;
}

Json toLibrary(const Value& value) {
    if (value.isFlag())
        return value.toBool();
    if (value.isText())
        return value.toText();
    if (value.isNumber()) {
        const double number = value.toNumber();
        // Whole numbers go out as integers, so 7 is written "7" and not "7.0". NaN fails the first
        // test and the infinities the second; the library writes both as null.
        const bool whole = std::trunc(number) == number && std::abs(number) <= MAX_EXACT_INTEGER;
        return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
    }
    if (value.isList()) {
        Json list = Json::array();
        for (const Value& item : value.items())
            list.push_back(toLibrary(item));
        return list;
    }
    if (value.isMap()) {
        Json map = Json::object();
        for (const auto& [key, entry] : value.entries())
            if (!entry.isAbsent())
                map[key] = toLibrary(entry);
        return map;
    }
    return nullptr;
}

} // namespace

std::optional<Value> parseJson(std::string_view text) {
    bool tooDeep = false;
    // Returning false only discards the value at hand, so the flag is what tells the caller that
    // the whole text was refused.
    const auto limitDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > MAX_DEPTH;
        return !tooDeep;
    };
    const Json json = Json::parse(text, limitDepth, false);
    if (tooDeep || json.is_discarded())
        return std::nullopt;
    return fromLibrary(json);
}

std::string toJson(const Value& value) {
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
    // throw.
    return toLibrary(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace platform
