#pragma once

#include "platform/core/Value.h"

#include <optional>

namespace socialTemplate {

/// A text that may be missing, which is not the same as empty.
using OptionalText = std::optional<std::string>;

/// Reads an object of the descriptions file key by key. No read fails: a missing key gives the default, a present one
/// is converted even when it holds null, and a null or mistyped list or object reads as empty.
/// A behaviour derives from it, so that its fields can stand as a table of keys and defaults.
class Section {
public:
    explicit Section(platform::Value data) : _data(std::move(data)) {}

    std::string readText(std::string_view key, std::string_view fallback = {}) const;
    OptionalText readOptionalText(std::string_view key) const;
    /// Nothing unless the key holds a text.
    OptionalText readOnlyIfText(std::string_view key) const;
    int readInt(std::string_view key, int fallback = 0) const;
    double readNumber(std::string_view key, double fallback = 0) const;
    bool readFlag(std::string_view key, bool fallback = false) const;

    platform::Value::List readList(std::string_view key) const;
    std::vector<std::string> readTexts(std::string_view key) const;
    platform::Value readObject(std::string_view key) const;
    /// Null unless the key holds an object.
    platform::Value readOptionalObject(std::string_view key) const;
    platform::Value readAny(std::string_view key, platform::Value fallback = nullptr) const;

private:
    platform::Value _data;
};

} // namespace socialTemplate
