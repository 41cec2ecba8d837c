#include "zun/manager/LanguageManager.h"

#include "platform/core/Deflate.h"
#include "platform/core/Json.h"
#include "platform/core/MissingAssets.h"
#include "platform/core/System.h"
#include "utils/StringUtil.h"

#include <fmt/format.h>

using namespace platform;

namespace zun::LanguageManager {

namespace {

constexpr bool TRACE_LOGS = false;
constexpr std::string_view REFERENCE_START = "$${";
constexpr std::string_view LINE_BREAK_MARKERS[] = {"\\n", "<br>"};

struct State {
    Value table;
    bool logStrings = true;
};

State& state() {
    return Singletons::get<State>();
}

void breakLines(std::string& text) {
    for (const auto marker : LINE_BREAK_MARKERS)
        for (auto at = text.find(marker); at != text.npos; at = text.find(marker, at + 1))
            text.replace(at, marker.size(), 1, '\n');
}

void resolveFirstReference(std::string& text, int depth) {
    const auto start = text.find(REFERENCE_START);
    const auto end = text.find('}', start);
    if (end == text.npos)
        return;
    const auto keyStart = start + REFERENCE_START.size();
    const auto referenced = byKey(text.substr(keyStart, end - keyStart), {}, true, depth - 1);
    text.replace(start, end + 1 - start, referenced.value_or(""));
}

Value entryOf(std::string_view key) {
    return key.empty() ? Value(nullptr) : state().table[key];
}

/// A missing key gives "KEY:" and the key, so that the gap shows on screen.
std::string missingText(std::string_view key, const Value& entry) {
    MissingAssets::note("text", key);
    if (entry.isAbsent() && state().logStrings && traceLogs())
        System::instance().trace(fmt::format("Missing String: {}", key));
    return fmt::format("KEY:{}", key);
}

std::string finishedText(const Value& entry, const Value& parameters, int depth) {
    auto text = parse(entry.toText(), parameters);
    breakLines(text);
    if (depth > 0)
        resolveFirstReference(text, depth);
    return text;
}

} // namespace

void initWithParsedJson(Value table) {
    state().table = std::move(table);
}

void init(std::string_view data) {
    auto table = parseJson(data);
    if (!table)
        table = parseJson(inflateRaw(data).value_or(""));
    if (table)
        initWithParsedJson(*table);
}

std::string byKey(std::string_view key, const Value& parameters) {
    const Value entry = entryOf(key);
    return entry.isNothing() ? missingText(key, entry) : finishedText(entry, parameters, DEFAULT_DEPTH);
}

std::optional<std::string> byKey(std::string_view key, const Value& parameters, bool silent, int depth) {
    const Value entry = entryOf(key);
    if (!entry.isNothing())
        return finishedText(entry, parameters, depth);
    if (silent)
        return std::nullopt;
    return missingText(key, entry);
}

std::string parse(std::string_view text, const Value& parameters) {
    std::string filled(text);
    for (const auto& [name, value] : parameters.entries())
        filled = utils::StringUtil::replaceFirst(std::move(filled), "${" + name + "}", value.toText());
    return filled;
}

bool traceLogs() {
    return TRACE_LOGS;
}

void logStrings() {
    state().logStrings = true;
}

} // namespace zun::LanguageManager
