#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"

namespace platform {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };

/// One step of the finger. It bubbles up from the object on which the touch began, wherever the finger is now.
class TouchEvent : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";

    TouchEvent(TouchPhase phase, Point position, Point previousPosition, std::shared_ptr<DisplayObject> touched);

    TouchPhase phase() const { return _phase; }
    /// On the stage.
    Point position() const { return _position; }
    Point previousPosition() const { return _previousPosition; }
    Point positionIn(const DisplayObject& space) const;
    /// The object on which the touch began.
    const std::shared_ptr<DisplayObject>& touched() const { return _touched; }

private:
    TouchPhase _phase;
    Point _position;
    Point _previousPosition;
    std::shared_ptr<DisplayObject> _touched;
};

} // namespace platform
