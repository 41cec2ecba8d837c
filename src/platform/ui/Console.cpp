/*
 * Keeps a bounded log of lines, a table of text styles and a list of commands. Everything written,
 * including the echo of a typed line and the answers of the console itself, goes through append(),
 * which holds the limit and the running count. The small parsers for markup, style rules and typed
 * commands share takeUntil(), which eats its input from the front. They work on views of the
 * caller's text, and copies are made when something is stored.
 */
#include "platform/ui/Console.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

constexpr std::string_view OWN_CHANNEL = "console";

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

/// Removes everything up to and including the separator from the text, and gives what stood before it.
std::string_view takeUntil(std::string_view& text, std::string_view separator) {
    // Without a separator the whole text is taken and nothing is left, so loops that run until the
    // text is empty come to an end.
    const auto taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), taken.size() + separator.size()));
    return taken;
}

// From "color: #ff0000; font-weight: bold" it gets colour 0xff0000 and bold. Unknown properties
// are skipped, and a colour without hexadecimal digits after the # leaves the default white.
Console::Style parseDeclarations(std::string_view declarations) {
    Console::Style style;
    while (!declarations.empty()) {
        auto declaration = takeUntil(declarations, ";");
        const auto property = trimmed(takeUntil(declaration, ":"));
        const auto value = trimmed(declaration);
        if (property == "color" && value.starts_with('#'))
            std::from_chars(value.data() + 1, value.data() + value.size(), style.color, 16);
        else if (property == "font-weight")
            style.bold = value == "bold";
        else if (property == "font-style")
            style.italic = value == "italic";
    }
    return style;
}

} // namespace

void Console::write(std::string_view channel, std::string_view text) {
    append({.channel = std::string(channel), .text = std::string(text)});
}

void Console::writeHtml(std::string_view channel, std::string_view html, int priority) {
    constexpr std::string_view OPENING = "<span class='";
    constexpr std::string_view CLOSING = "</span>";
    std::string_view styleClass;
    // The two markers cannot overlap, so the length computed below never drops under zero. Text in
    // any other form is kept whole, as a plain line.
    if (html.starts_with(OPENING) && html.ends_with(CLOSING)) {
        html = html.substr(OPENING.size(), html.size() - OPENING.size() - CLOSING.size());
        // For "<span class='error'>Disk full</span>" the text is now "error'>Disk full", which
        // splits into the class "error" and the text "Disk full".
        styleClass = takeUntil(html, "'>");
    }
    append({std::string(channel), std::string(html), std::string(styleClass), priority});
}

void Console::setMaxLines(std::size_t maxLines) {
    _maxLines = maxLines;
    while (_lines.size() > _maxLines)
        _lines.pop_front();
}

void Console::loadStyleSheet(std::string_view css) {
    while (!css.empty()) {
        const auto selector = trimmed(takeUntil(css, "{"));
        const auto declarations = takeUntil(css, "}");
        // Selectors that are not classes are read past and ignored. A later rule for the same
        // class replaces the earlier one entirely.
        if (selector.starts_with('.'))
            _styles[std::string(selector.substr(1))] = parseDeclarations(declarations);
    }
}

Console::Style Console::style(std::string_view styleClass) const {
    const auto found = _styles.find(styleClass);
    return found == _styles.end() ? Style{} : found->second;
}

void Console::addCommand(std::string_view name, std::function<void(std::string_view)> handler, std::string_view help) {
    _commands.push_back({std::string(name), std::move(handler), std::string(help)});
}

void Console::run(std::string_view typed) {
    auto rest = trimmed(typed);
    if (rest.empty())
        return;
    // Echoed before the command runs, so that its output stands below it.
    append({std::string(OWN_CHANNEL), fmt::format("> {}", rest), "command"});

    if (rest.starts_with('/'))
        rest.remove_prefix(1);
    const auto name = takeUntil(rest, " ");
    // Registered commands are searched first and in order: the first of two with the same name
    // wins, and one named "help" replaces the built-in list.
    if (const auto command = std::ranges::find(_commands, name, &Command::name); command != _commands.end()) {
        // A copy, because the handler may itself call addCommand(), which can move the vector's
        // elements while it runs.
        const auto handler = command->handler;
        // The argument is a view into the typed line, so a handler that needs it later must copy
        // it.
        handler(trimmed(rest));
    } else if (name == "help") {
        listCommands();
    } else {
        append({std::string(OWN_CHANNEL), fmt::format("Unknown command: {}. Try /help.", name), "error"});
    }
}

// One removal is enough, as setMaxLines() has already trimmed the log to its limit. The count
// keeps rising when the log is full and its size stands still, which is how a view notices new
// lines.
void Console::append(Line line) {
    _lines.push_back(std::move(line));
    ++_linesWritten;
    if (_lines.size() > _maxLines)
        _lines.pop_front();
}

void Console::listCommands() {
    for (const auto& command : _commands)
        write(OWN_CHANNEL, fmt::format("/{} - {}", command.name, command.help));
}

} // namespace platform
