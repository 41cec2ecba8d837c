#pragma once

#include "platform/core/Singletons.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

namespace platform {

/// The root of the display tree. Its logical size, which the application chooses, is stretched over the screen,
/// whose size in pixels the host gives. A touch that hits nothing else hits the stage.
class Stage : public Sprite, public Singleton<Stage> {
public:
    /// The screen has a new size. The host also sends it once at the start.
    static constexpr std::string_view RESIZE = "resize";
    /// Sent on an object, without bubbling, when a mouse with no button down comes to point at it, and when it leaves.
    static constexpr std::string_view HOVER_BEGAN = "hoverBegan";
    static constexpr std::string_view HOVER_ENDED = "hoverEnded";

    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    void setStageSize(int width, int height);

    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    /// Pixels per logical unit.
    double contentScaleFactor() const;

    /// For the host: takes the new size and sends RESIZE.
    void resizeScreen(int pixelWidth, int pixelHeight);
    /// For the host: routes one step of the finger, at a logical position. When the touched object leaves the stage,
    /// the rest of the touch goes to the nearest of its former ancestors that is still there.
    void touch(TouchPhase phase, Point position);
    /// For a host with a mouse: where it points while no button is down.
    void hover(Point position);

    /// For the host: replaces the list's contents with the stage as it looks now, in screen pixels.
    void paint(DrawList& list) const;

    DisplayObject* hitTest(Point point) override;

private:
    void beginTouch(Point position);

    /// The object under the finger when it came down, then its ancestors at that time.
    std::vector<std::weak_ptr<DisplayObject>> _touchChain;
    Point _touchPosition;
    std::weak_ptr<DisplayObject> _hovered;
    int _stageWidth = 768;
    int _stageHeight = 1024;
    int _screenWidth = 768;
    int _screenHeight = 1024;
};

} // namespace platform
