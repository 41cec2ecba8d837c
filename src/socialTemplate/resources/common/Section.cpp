/*
 * Converts values of a parsed description to plain C++ types. Scalar reads go through readAny(),
 * where the fallback applies; the other typed reads look at the stored value itself and take no
 * fallback.
 */
#include "socialTemplate/resources/common/Section.h"

#include "utils/Collections.h"
#include "utils/DataUtils.h"

using namespace platform;
using namespace utils;

namespace socialTemplate {

std::string Section::readText(std::string_view key, std::string_view fallback) const {
    return readAny(key, fallback).textOr();
}

// Null counts as missing here, unlike in readText(), which converts it.
OptionalText Section::readOptionalText(std::string_view key) const {
    return _data[key].isNothing() ? OptionalText() : _data[key].toText();
}

// Does not convert: a number gives nothing, so a caller can tell a text from a number under the
// same key.
OptionalText Section::readOnlyIfText(std::string_view key) const {
    return _data[key].isText() ? _data[key].toText() : OptionalText();
}

int Section::readInt(std::string_view key, int fallback) const {
    return readAny(key, fallback).toInt();
}

double Section::readNumber(std::string_view key, double fallback) const {
    return readAny(key, fallback).toNumber();
}

bool Section::readFlag(std::string_view key, bool fallback) const {
    return readAny(key, fallback).toBool();
}

Value::List Section::readList(std::string_view key) const {
    return _data[key].items();
}

std::vector<std::string> Section::readTexts(std::string_view key) const {
    std::vector<std::string> texts;
    VectorUtils::addArray(texts, _data[key]);
    return texts;
}

// An empty map stands in for a missing object, so the result can be searched without a null check.
Value Section::readObject(std::string_view key) const {
    return _data[key].isMap() ? _data[key] : Value::map();
}

Value Section::readOptionalObject(std::string_view key) const {
    return _data[key].isMap() ? _data[key] : nullptr;
}

Value Section::readAny(std::string_view key, Value fallback) const {
    return DataUtils::safeValue(_data, key, std::move(fallback));
}

} // namespace socialTemplate
