#pragma once

#include "host/desktop/DesktopDevice.h"
#include "host/desktop/HeapKeeper.h"
#include "host/desktop/MousePointer.h"
#include "host/desktop/Options.h"
#include "host/desktop/Pacer.h"
#include "host/graphics/Renderer.h"
#include "platform/display/TouchEvent.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace host {

/// Gives the platform a window, a loudspeaker and a folder for its stores. Throws one line when it cannot start.
///
/// The game lays a screen out once, as it can on a phone. So the device's screen takes its shape from the window at
/// the start and keeps it: a resized window shows the same picture, as large as fits.
class DesktopHost {
public:
    explicit DesktopHost(const Options& options);
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    /// Tears down everything that ran on the host.
    ~DesktopHost();

    /// Runs the application, which must exist by now, until it exits or the window is closed.
    void run();
    /// The two parts of run(), for a caller that looks on between frames. A frame first sleeps until it is due.
    void start();
    void runFrame();

private:
    void step(int steps);
    /// Says whether there were any.
    bool handleEvents();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void hover(platform::Point position);
    void touch(platform::TouchPhase phase, int windowX, int windowY);
    platform::Point stagePoint(int windowX, int windowY) const;
    /// Says whether it drew.
    bool drawIfChanged();

    HeapKeeper _heap;
    std::filesystem::path _packageFolder;
    std::filesystem::path _dataFolder;
    VideoSystem _video{VideoSystem::Kind::Display};
    GlWindow _window;
    Renderer _renderer{_window};
    MousePointer _pointer;
    Size _screen;
    std::shared_ptr<DesktopDevice> _device;
    Pacer _pacer;
    platform::DrawList _painted;
    platform::DrawList _shown;
    bool _windowNeedsDrawing = true;
    int _stillFrames = 0;
};

} // namespace host
