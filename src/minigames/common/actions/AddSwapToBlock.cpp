/*
 * Gives the picked block its swap property first, so that it is in place before the turn is
 * released.
 */
#include "minigames/common/actions/AddSwapToBlock.h"

#include "minigames/match3/Match3.h"
#include "minigames/match3/data/BlockProperties.h"

namespace minigames {

void AddSwapToBlock::parsePointed(Node& node) {
    node.block()->addProperty(BlockProperties::SWAP_ACTION);
    releaseTurn();
}

} // namespace minigames
