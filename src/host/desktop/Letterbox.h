#pragma once

#include "host/graphics/GlWindow.h"
#include "platform/core/Geometry.h"

namespace host {

/// The screen of the device that a window of this size stands in for: all of it, unless it is wider than 3:4.
Size screenFor(Size window);

/// The largest centred area of the window, on whole pixels, that has the screen's shape.
platform::Rect letterbox(Size screen, Size window);

} // namespace host
