#pragma once

#include "minigames/match3/Match3Types.h"
#include "platform/core/Geometry.h"

namespace minigames {

/// Steps on the board.
namespace Direction {
inline constexpr platform::Point DOWN{0, 1};
inline constexpr platform::Point UP{0, -1};
inline constexpr platform::Point RIGHT{1, 0};
inline constexpr platform::Point LEFT{-1, 0};
} // namespace Direction

/// What blasts, combinations and power-ups agree on: which blocks they may hit, and when.
namespace Targeting {

/// The node is not locked, and holds a block that can still be destroyed.
bool isTarget(const Node* node);
/// The blocks of those nodes that are targets, each once, in the nodes' order.
BlockList targetsOn(const NodeList& nodes);
/// The weakest target first: by the block's armour, then the tile's, then by its destroy action. Equals are shuffled.
BlockList sortedByStrength(BlockList targets);

/// When a blast that starts with the source's destruction reaches the target.
double spreadDelay(const Block& source, const Block& target, double slowness = 1);
/// When a comet that starts with the source's destruction lands on the target.
double homingDelay(const Block& source, const Block& target);

GroupList oneGroupEach(const BlockList& blocks);

} // namespace Targeting
} // namespace minigames
