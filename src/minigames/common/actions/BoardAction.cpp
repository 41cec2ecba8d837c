/*
 * Leads actions to the engine and board of their minigame, and exchanges a block in play for a
 * successor.
 */
#include "minigames/common/actions/BoardAction.h"

#include "minigames/MinigameManager.h"
#include "minigames/match3/Match3.h"

namespace minigames {

IGameEngine& BoardAction::engine() const {
    return _minigame.engine();
}

IEngineSettings& BoardAction::hub() const {
    return _minigame.hub();
}

BlockPtr BoardAction::transform(BlockPtr block, std::string_view typeId) const {
    BlockPtr successor = engine().replaceBlock(block, typeId);
    // The list must forget the block before the pool gets it back, or it could name a block
    // already in use again.
    std::erase(hub().logicManager().blockList(), block);
    block->poolClean();
    hub().blockFactory().returnBlockToPool(block);
    hub().displayManager().removeBlock(block);
    return successor;
}

} // namespace minigames
