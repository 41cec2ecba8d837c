#pragma once

#include "platform/core/Singletons.h"
#include "platform/display/Color.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The developer console's log and its slash commands. It takes lines from the very start, whether or not a
/// ConsoleView ever shows them.
class Console : public Singleton<Console> {
public:
    struct Line {
        std::string channel;
        std::string text;
        /// Empty for a plain line.
        std::string styleClass;
        int priority = 0;
    };

    struct Style {
        Color color = WHITE;
        bool bold = false;
        bool italic = false;
    };

    struct Command {
        std::string name;
        /// Receives the text typed after the name.
        std::function<void(std::string_view)> handler;
        std::string help;
    };

    void write(std::string_view channel, std::string_view text);
    /// Takes "<span class='name'>text</span>". Whatever stands inside the span is text, even if it looks like markup.
    void writeHtml(std::string_view channel, std::string_view html, int priority);

    /// Oldest first.
    const std::deque<Line>& lines() const { return _lines; }
    /// Counts the dropped lines too, so it tells whether anything is new.
    std::size_t linesWritten() const { return _linesWritten; }
    std::size_t maxLines() const { return _maxLines; }
    void setMaxLines(std::size_t maxLines);

    /// Reads rules like ".error { color: #ff0000; font-weight: bold }"; it knows color, font-weight and font-style.
    void loadStyleSheet(std::string_view css);
    /// An unknown class is plain white.
    Style style(std::string_view styleClass) const;

    void addCommand(std::string_view name, std::function<void(std::string_view)> handler, std::string_view help);
    const std::vector<Command>& commands() const { return _commands; }
    /// Echoes and runs a typed line; the leading slash may be left out. "/help" lists the commands.
    void run(std::string_view typed);

private:
    void append(Line line);
    void listCommands();

    std::deque<Line> _lines;
    std::size_t _linesWritten = 0;
    std::size_t _maxLines = 1000;
    std::map<std::string, Style, std::less<>> _styles;
    std::vector<Command> _commands;
};

} // namespace platform
