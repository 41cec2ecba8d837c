#pragma once

#include <memory>

struct SDL_Cursor;

namespace platform {
class DisplayObject;
}

namespace host {

/// Gives the mouse pointer the shape that suits what it points at. It must not outlive the video system.
class MousePointer {
public:
    MousePointer();

    /// A hand over a hit area; the arrow over anything else, and where the system has no hand.
    void pointAt(const platform::DisplayObject* object);

private:
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> _hand;
};

} // namespace host
