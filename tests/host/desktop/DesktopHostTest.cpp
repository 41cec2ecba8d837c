/*
 * Runs the real desktop host on SDL's offscreen video and dummy audio drivers, and checks what its
 * input becomes for the game. A test queues made-up SDL events, and run() works through them until
 * the closing SDL_QUIT. The listeners keep the touch positions and keys that come out.
 */
#include "host/desktop/DesktopHost.h"

#include "platform/display/Stage.h"
#include "platform/services/KeyEvent.h"
#include "support/EventLog.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace {

using namespace platform;
using testing::ElementsAre;

/// A desktop host in an unseen window of 500 by 400, which shows a screen of 300 by 400 between two bars.
class Desktop : public testing::Test, public virtual Object {
protected:
    Desktop() {
        // SDL reads the drivers when it starts up, so both are chosen before the host is made. The
        // override priority also beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        desktop = std::make_unique<host::DesktopHost>(
            host::Options{.size = host::Size{500, 400}, .dataDir = testing::TempDir()});
        Stage::instance().addListener(TouchEvent::TOUCH, this, &Desktop::onTouch);
        Device::instance().addListener(KeyEvent::KEY_DOWN, this, &Desktop::onKey);
    }

    void runAndCloseAfter(std::vector<SDL_Event> events) {
        // Without a quit event at the end of the queue, run() would not return.
        events.push_back({.type = SDL_QUIT});
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        desktop->run();
    }

    static SDL_Event mouse(Uint8 state, int x, int y) {
        const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = x, .y = y}};
    }

    static SDL_Event escape(Uint8 repeat) {
        return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}};
    }

    static SDL_Event window(Uint8 event) { return {.window = {.type = SDL_WINDOWEVENT, .event = event}}; }

    void onTouch(const TouchEvent& touch) { touches.push_back(touch.position()); }
    void onKey(const KeyEvent& key) { keys.push_back(key.key()); }

    std::unique_ptr<host::DesktopHost> desktop;
    std::vector<Point> touches;
    std::vector<Key> keys;
};

TEST_F(Desktop, TheMouseIsAFingerOnTheScreenBetweenTheBars) {
    // The screen covers x 100 to 400 of the window and is magnified by 1024 / 400 = 2.56. The
    // press at (250, 100) becomes (150 * 2.56, 100 * 2.56) = (384, 256). The release at (25, 400)
    // lies on the left bar and becomes (-192, 1024): a touch that began on the screen is followed
    // out of it. The press at x 50 began on the bar, so neither it nor its release is a touch.
    runAndCloseAfter({mouse(SDL_PRESSED, 50, 200), mouse(SDL_RELEASED, 50, 200), mouse(SDL_PRESSED, 250, 100),
                      mouse(SDL_RELEASED, 25, 400)});

    EXPECT_THAT(touches, ElementsAre(Point{384, 256}, Point{-192, 1024}));
}

TEST_F(Desktop, EscapeIsOneBackKeyAndFocusAndClosingActivateAndDeactivate) {
    const test::EventLog device(Device::instance(), {Device::ACTIVATE, Device::DEACTIVATE});
    const test::EventLog stage(Stage::instance(), {Stage::RESIZE});

    // The first gain of focus is not reported, as the host already counts as active. The loss, the
    // second gain and the closing give the three events expected below. The second Escape is a key
    // repeat and adds no key.
    runAndCloseAfter({window(SDL_WINDOWEVENT_FOCUS_GAINED), escape(0), escape(1), window(SDL_WINDOWEVENT_FOCUS_LOST),
                      window(SDL_WINDOWEVENT_FOCUS_GAINED)});

    EXPECT_THAT(keys, ElementsAre(Key::Back));
    EXPECT_THAT(device.types(), ElementsAre(Device::DEACTIVATE, Device::ACTIVATE, Device::DEACTIVATE));
    EXPECT_EQ(stage.count(Stage::RESIZE), 1);
}

} // namespace
