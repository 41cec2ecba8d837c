/*
 * Filters messages by level and sends them to the trace output and the in-app console, each behind
 * its own switch. Plain logging funnels into logHtml(); warnings, errors and failed assertions go
 * through reportProblem(), which adds the context entries. The mask, the switches and the context
 * stack live in one shared State. Throwing comes last, so the message and its context are written
 * before control leaves.
 */
#include "utils/Debug.h"

#include "platform/core/System.h"
#include "platform/ui/Console.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

using namespace platform;

namespace utils::Debug {
namespace {

// An empty style class selects plain console output, for which the priority is not used.
struct Style {
    std::string_view styleClass;
    std::string_view channel;
    int priority = 0;
};

constexpr Style WARNING_STYLE{"warning", "warnings"};
constexpr Style ERROR_STYLE{"error", "errors"};
constexpr int HTML_PRIORITY = 2;

struct State {
    int mask = LOG_LEVEL_NORMAL | LOG_LEVEL_IMPORTANT | LOG_LEVEL_CRITICAL;
    bool toTrace = true;
    bool toConsole = true;
    bool throwOnError = false;
    // Used as a stack, with the newest entry at the back. Names may repeat, since entries are
    // appended and not looked up.
    Value::Entries info;
};

State& state() {
    return Singletons::get<State>();
}

bool accepts(int level) {
    // The starting mask is 4 + 8 + 16 = 28, so level 4 passes and level 2 gives 0 and is dropped.
    // Level 0 passes under no mask.
    return (level & state().mask) != 0;
}

void trace(std::string_view line) {
    // Looks the system up without insisting on one: the line is dropped when there is none.
    if (auto* system = Singletons::find<System>(); system && state().toTrace)
        system->trace(line);
}

void writeToConsole(std::string_view line, const Style& style) {
    if (!state().toConsole)
        return;
    if (style.styleClass.empty())
        Console::instance().write(style.channel, line);
    else
        Console::instance().writeHtml(style.channel, fmt::format("<span class='{}'>{}</span>", style.styleClass, line),
                                      style.priority);
}

std::string infoText(const Value::Entry& entry) {
    return fmt::format("'{}': '{}'", entry.first, entry.second.toText());
}

void dumpInfo(const Style& style) {
    if (state().info.empty())
        return;
    trace("\tAdditional debug data:");
    writeToConsole("\t\tAdditional debug data:", style);
    // Oldest entry first, so the outermost context is read before the inner ones.
    for (const auto& entry : state().info) {
        const std::string line = "\t\t" + infoText(entry);
        trace(line);
        writeToConsole(line, style);
    }
}

void reportProblem(std::string_view tracePrefix, std::string_view message, const Style& style) {
    trace(fmt::format("{}{}", tracePrefix, message));
    writeToConsole(message, style);
    dumpInfo(style);
}

void throwIfAllowed(std::string_view message, bool allowThrow) {
    // Both the global switch and the caller must agree; either one alone keeps the call from
    // throwing.
    if (state().throwOnError && allowThrow)
        throw std::runtime_error(std::string(message));
}

std::string tagged(std::string_view tag, std::string_view message) {
    std::string upperCase(tag);
    // The letter is taken as unsigned because std::toupper is undefined for negative values, which
    // a plain char can hold.
    std::ranges::transform(upperCase, upperCase.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return fmt::format("[{}] {}", upperCase, message);
}

} // namespace

void setLogLevel(int mask) {
    state().mask = mask;
}

void setLogToConsole(bool on) {
    state().toTrace = on;
}

void setLogToInAppConsole(bool on) {
    state().toConsole = on;
}

void setThrowExceptionOnError(bool on) {
    state().throwOnError = on;
}

void log(std::string_view message, std::string_view channel, int level) {
    logHtml(message, {}, channel, level);
}

void logHtml(std::string_view message, std::string_view styleClass, std::string_view channel, int level) {
    if (!accepts(level))
        return;
    trace(message);
    writeToConsole(message, {styleClass, channel, HTML_PRIORITY});
}

void logSeparator(std::string_view message, std::string_view channel, int level) {
    log(message, channel, level);
}

void tagedLog(std::string_view tag, std::string_view message, std::string_view channel, int level) {
    log(tagged(tag, message), channel, level);
}

void warning(std::string_view message, int level) {
    if (accepts(level))
        reportProblem("WARNING: ", message, WARNING_STYLE);
}

void tagedWarning(std::string_view tag, std::string_view message, int level) {
    warning(tagged(tag, message), level);
}

void error(std::string_view message, int level, bool allowThrow) {
    // An error that the mask rejects does not throw either. assertThat() has no such check, so it
    // can throw under any mask.
    if (!accepts(level))
        return;
    reportProblem("ERROR: ", message, ERROR_STYLE);
    throwIfAllowed(message, allowThrow);
}

bool assertThat(bool condition, std::string_view message, bool allowThrow) {
    if (!condition) {
        reportProblem("errors ", fmt::format("Assertion fail: {}", message), ERROR_STYLE);
        // The exception carries the bare message, without the "Assertion fail: " that the log
        // shows.
        throwIfAllowed(message, allowThrow);
    }
    return condition;
}

void pushInfo(std::string_view name, Value value) {
    state().info.emplace_back(name, std::move(value));
}

void popInfo(int count) {
    // Stops at an empty stack, so a count that is too large just empties it; zero or a negative
    // count does nothing.
    for (auto& info = state().info; count > 0 && !info.empty(); --count)
        info.pop_back();
}

void cleanInfo() {
    state().info.clear();
}

std::string dumpInfoToString() {
    // Without entries the result is empty, with no heading. Otherwise each entry follows on its
    // own line, such as 'level': '3'.
    std::string text = state().info.empty() ? "" : "Additional data:";
    for (const auto& entry : state().info)
        text += "\n" + infoText(entry);
    return text;
}

} // namespace utils::Debug
