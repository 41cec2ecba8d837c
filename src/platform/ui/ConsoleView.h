#pragma once

#include "platform/display/Sprite.h"

namespace platform {

class KeyEvent;
class TouchEvent;

/// The developer console on screen: the newest lines of the Console over a command line, in front of everything else.
/// It starts hidden. While it shows, it takes what is typed; the arrow keys and dragging scroll it.
class ConsoleView : public Sprite {
public:
    /// The back-quote is left to the application as a hot key, and is never typed.
    static constexpr std::string_view HOT_KEY = "`";

    /// Typing the pass sequence shows or hides the console.
    explicit ConsoleView(std::string_view passSequence);

    /// In pixels of the screen.
    const Rect& frame() const { return _frame; }
    void setFrame(const Rect& frame) { _frame = frame; }
    void setCommandLine(bool on) { _hasCommandLine = on; }
    void toggle() { setVisible(!visible()); }

private:
    /// All that the picture depends on.
    struct Look {
        Rect box;
        std::size_t linesWritten = 0;
        int scrolledLines = 0;
        std::optional<std::string> typed;

        bool operator==(const Look&) const = default;
    };

    void onKey(const KeyEvent& event);
    void edit(const KeyEvent& event);
    bool completesPassSequence(std::string_view character);
    void onTouch(const TouchEvent& touch);
    void scrollBy(double lines);
    void onFrame();
    void rebuild();

    std::string _passSequence;
    std::string _lastTyped;
    std::string _typed;
    Rect _frame;
    bool _hasCommandLine = false;
    /// How many of the newest lines lie below the view.
    double _scrolledLines = 0;
    Look _look;
};

} // namespace platform
