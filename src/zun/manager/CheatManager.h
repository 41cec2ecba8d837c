#pragma once

#include "platform/core/Object.h"
#include "platform/core/Singletons.h"

#include <string_view>

namespace platform {
class ConsoleView;
class KeyEvent;
class TouchEvent;
} // namespace platform

namespace zun {

/// Sets up the developer console, which is in every build: its size, its styles, its slash commands and the ways to
/// open it (back-quote, keypad 0, the pass sequence, or a long press in the top left corner).
class CheatManager : public virtual platform::Object, public platform::Singleton<CheatManager> {
public:
    /// The console's share of the screen, and its least size in pixels after a resize.
    static constexpr double WIDTH_SCALE = 1;
    static constexpr double HEIGHT_SCALE = 0.3;
    static constexpr int MIN_CONSOLE_HEIGHT = 200;
    static constexpr int MIN_CONSOLE_WIDTH = 0;

    explicit CheatManager(platform::SingletonKey) {}
    /// Forgets the instance.
    static void clean();

    /// Call it once the display root is on the stage, so that the corner lies above it.
    void init();

    void leaveGameAndUnlockNextLevel();
    // These three commands are listed, and do nothing.
    void saveUserProgress() {}
    void loadUserProgress() {}
    void facebookLogin() {}

private:
    void addHotSpot();
    void addCommands();
    void onResize();
    void placeConsole(double minWidth, double minHeight);
    void onHotSpotTouch(const platform::TouchEvent& touch);
    void onKey(const platform::KeyEvent& event);

    std::shared_ptr<platform::ConsoleView> _console;
    double _pressStartTime = 0;
};

} // namespace zun
