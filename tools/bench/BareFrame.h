#pragma once

#include "platform/display/DrawList.h"

namespace bench {

/// The yardstick for a frame, ready to draw: a background that fills the screen, 81 sprites as large as the board's
/// cells and 500 particles of 32 pixels, each kind from a sheet of its own.
platform::DrawList bareFrame();

} // namespace bench
