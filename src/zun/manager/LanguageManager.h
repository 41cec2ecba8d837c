#pragma once

#include "platform/core/Value.h"

#include <optional>

/// The texts of the language file. A text may hold placeholders ("${name}"), line breaks ("<br>", or a backslash
/// and "n") and a reference to another key ("$${key}").
namespace zun::LanguageManager {

/// How many references deep a lookup goes.
inline constexpr int DEFAULT_DEPTH = 3;

/// Takes a map from key to text.
void initWithParsedJson(platform::Value table);
/// Takes JSON, plain or compressed with raw DEFLATE. Anything else leaves the texts as they are.
void init(std::string_view data);

/// The finished text. A missing key gives "KEY:" and the key, so that the gap shows on screen.
std::string byKey(std::string_view key, const platform::Value& parameters = {});
/// In silent mode a missing key gives nothing.
std::optional<std::string> byKey(std::string_view key, const platform::Value& parameters, bool silent,
                                 int depth = DEFAULT_DEPTH);

/// Fills the first occurrence of each parameter's placeholder.
std::string parse(std::string_view text, const platform::Value& parameters);

/// Whether missing keys reach the trace output at all.
bool traceLogs();
/// Allows the line about a missing key, as it is from the start.
void logStrings();

} // namespace zun::LanguageManager
