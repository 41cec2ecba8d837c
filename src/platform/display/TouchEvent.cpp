/*
 * Keeps the touch's positions as given and shares ownership of the touched object, while
 * positionIn() converts the current position anew on each call.
 */
#include "platform/display/TouchEvent.h"

#include "platform/display/DisplayObject.h"

namespace platform {

TouchEvent::TouchEvent(TouchPhase phase, Point position, Point previousPosition, std::shared_ptr<DisplayObject> touched)
    : Event(TOUCH, {}, true),
      _phase(phase),
      _position(position),
      _previousPosition(previousPosition),
      _touched(std::move(touched)) {}

Point TouchEvent::positionIn(const DisplayObject& space) const {
    return space.globalToLocal(_position);
}

} // namespace platform
