#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/core/Geometry.h"

/// A blast's pressure wave, which makes the blocks wobble one after the other, away from a point on the stage.
namespace minigames::BoardWarp {

/// Pushes up and down, or left and right. Blocks in line with the point stay still.
void pushFromLine(const BlockList& blocks, platform::Point origin, bool vertical);
void pushFromPoint(const BlockList& blocks, platform::Point origin, int size);

} // namespace minigames::BoardWarp
