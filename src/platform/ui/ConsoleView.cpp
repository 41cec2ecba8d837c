/*
 * Draws the Console's log and takes keys and drags for it. Input handlers change only plain state:
 * the typed text, the scroll position and visibility. Once a frame, onFrame() gathers what the
 * picture depends on into a Look, and calls rebuild() if it differs from the last one. rebuild()
 * then throws all children away and stacks the lines from the bottom up.
 */
#include "platform/ui/ConsoleView.h"

#include "platform/core/FrameLoop.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/services/Device.h"
#include "platform/services/KeyEvent.h"
#include "platform/ui/Console.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {
namespace {

constexpr double FONT_SIZE = 17;
constexpr double LINE_HEIGHT = 22;
constexpr double MARGIN = 6;
constexpr double BACKDROP_ALPHA = 0.88;
constexpr Color BACKDROP_COLOR = 0x14161c;
constexpr Color COMMAND_LINE_COLOR = 0x30343f;

/// A wrapped text as high as its lines. A bitmap font has one face, so bold is struck twice and italic is slanted.
class StyledText : public TextField {
public:
    // The height is unknown until the text has been wrapped to the width, so it starts at zero and
    // is set from the measured text. Even an empty text takes one line.
    StyledText(double width, std::string_view text, Console::Style style)
        : TextField(width, 0, text, {}, FONT_SIZE, style.color), _style(style) {
        setHAlign(HAlign::Left);
        TextField::setHeight(std::max(LINE_HEIGHT, textBounds().height));
    }

    void draw(Painter& painter) const override {
        const double slant = _style.italic ? 0.18 : 0;
        DrawList strokes;
        for (int stroke = 0; stroke < (_style.bold ? 2 : 1); ++stroke) {
            // The slant moves each point left by 0.18 of its y, and tx moves everything right by
            // 0.18 of the height. In a field 22 high the top thus leans about 4 to the right while
            // the bottom stays put. The second stroke of bold lies 0.7 further right.
            Painter recorder(strokes, {.c = -slant, .tx = stroke * 0.7 + slant * height()});
            TextField::draw(recorder);
        }
        painter.replay(strokes);
    }

private:
    Console::Style _style;
};

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. For "é", stored as C3 A9,
// the loop removes A9 and the last step C3. An empty string stays empty.
void dropLastCharacter(std::string& utf8) {
    const auto isContinuation = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (!utf8.empty() && isContinuation(utf8.back()))
        utf8.pop_back();
    if (!utf8.empty())
        utf8.pop_back();
}

} // namespace

ConsoleView::ConsoleView(std::string_view passSequence) : _passSequence(passSequence) {
    setName("console");
    setVisible(false);
    addListener(TouchEvent::TOUCH, this, &ConsoleView::onTouch);
    // Keys are listened to from the start, even while hidden, or the pass sequence could not open
    // the console.
    Device::instance().addListener(KeyEvent::KEY_DOWN, this, &ConsoleView::onKey);
    FrameLoop::instance().addListener(FrameLoop::ENTER_FRAME, this, &ConsoleView::onFrame);
}

void ConsoleView::onKey(const KeyEvent& event) {
    if (event.key() == Key::Character && completesPassSequence(event.character())) {
        // While the console shows, the earlier characters of the sequence have gone into the
        // command line, so it is emptied.
        _typed.clear();
        toggle();
    } else if (visible()) {
        edit(event);
    }
}

// Keeps as many of the latest bytes as the sequence is long: for "abc", typing x, a, b, c leaves
// "abc" and matches. An empty sequence is ruled out, since it would match at each key.
bool ConsoleView::completesPassSequence(std::string_view character) {
    _lastTyped += character;
    if (_lastTyped.size() > _passSequence.size())
        _lastTyped.erase(0, _lastTyped.size() - _passSequence.size());
    return !_passSequence.empty() && _lastTyped == _passSequence;
}

void ConsoleView::edit(const KeyEvent& event) {
    const Key key = event.key();
    // Scrolling comes before the check below, so it works without a command line too.
    if (key == Key::Up || key == Key::Down)
        scrollBy(key == Key::Up ? 1 : -1);
    if (!_hasCommandLine)
        return;

    if (key == Key::Character && event.character() != HOT_KEY) {
        _typed += event.character();
    } else if (key == Key::Backspace) {
        dropLastCharacter(_typed);
    } else if (key == Key::Enter) {
        // Back to the newest lines, where the command's output will appear.
        _scrolledLines = 0;
        // The command line is emptied before the command runs, while the taken text lives until
        // run() returns.
        Console::instance().run(std::exchange(_typed, {}));
    }
}

void ConsoleView::onTouch(const TouchEvent& touch) {
    // Dragging down brings older lines into view. Fractions of a line add up, so a slow drag still
    // scrolls.
    scrollBy((touch.position().y - touch.previousPosition().y) / LINE_HEIGHT);
}

void ConsoleView::scrollBy(double lines) {
    // Converted before subtracting, because an unsigned zero minus one would wrap round. An empty
    // log gives -1, which the outer max below turns into 0.
    const double oldest = static_cast<double>(Console::instance().lines().size()) - 1;
    _scrolledLines = std::max(0.0, std::min(_scrolledLines + lines, oldest));
}

void ConsoleView::onFrame() {
    if (!visible() || !parent())
        return;
    // Objects added to the parent later would cover the console, so it is moved back to the end of
    // the child list.
    if (parent()->children().back().get() != this)
        parent()->addChild(shared(this));

    // The frame is in pixels but children are placed in stage units: at a scale factor of 2, a
    // frame of 800 x 400 becomes 400 x 200.
    const double unitsPerPixel = 1 / Stage::instance().contentScaleFactor();
    // The scroll position is cut to whole lines, so a drag within one line causes no rebuild.
    const Look look{Matrix{.a = unitsPerPixel, .d = unitsPerPixel}.apply(_frame), Console::instance().linesWritten(),
                    static_cast<int>(_scrolledLines), _hasCommandLine ? std::optional(_typed) : std::nullopt};
    // The new look is stored first, because rebuild() reads it from _look.
    if (std::exchange(_look, look) != look)
        rebuild();
}

void ConsoleView::rebuild() {
    const Rect& box = _look.box;
    const double textWidth = box.width - 2 * MARGIN;
    removeChildren();
    setPosition(box.x, box.y);
    setClipRect(Rect{0, 0, box.width, box.height});
    add<Quad>(box.width, box.height, BACKDROP_COLOR)->setAlpha(BACKDROP_ALPHA);

    // The upper edge of what has been filled so far. In a box 200 high, a prompt of 22 moves it to
    // 200 - 28 = 172, and a line of 22 above that goes to 150.
    double top = box.height;
    if (_look.typed) {
        // Created before the strip behind it, whose height depends on the prompt, but added after
        // it so that it is drawn on top.
        const auto prompt = create<StyledText>(textWidth, fmt::format("> {}_", *_look.typed), Console::Style{});
        top -= prompt->height() + MARGIN;
        add<Quad>(box.width, box.height - top, COMMAND_LINE_COLOR)->setY(top);
        prompt->setPosition(MARGIN, top + MARGIN / 2);
        addChild(prompt);
    }

    const Console& console = Console::instance();
    // Signed arithmetic, so an empty log starts at -1 and the loop is skipped. With 100 lines and
    // 3 scrolled it starts at index 96. It stops once the box is full, so a long log costs no more
    // than the lines in view; the clip rectangle cuts the topmost one.
    for (auto index = std::ssize(console.lines()) - 1 - _look.scrolledLines; index >= 0 && top > 0; --index) {
        const Console::Line& line = console.lines()[index];
        const auto text =
            add<StyledText>(textWidth, fmt::format("[{}] {}", line.channel, line.text), console.style(line.styleClass));
        top -= text->height();
        text->setPosition(MARGIN, top);
    }
}

} // namespace platform
