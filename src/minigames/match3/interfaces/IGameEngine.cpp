/*
 * Packs requests to the board into events and dispatches them on the engine's own dispatcher. No
 * block is moved or destroyed here: that is left to whoever listens for the event type.
 */
#include "minigames/match3/interfaces/IGameEngine.h"

#include "minigames/match3/events/Match3LogicEvent.h"

namespace minigames {

void IGameEngine::send(std::string_view type) {
    eventDispatcher().dispatch(Match3LogicEvent(type));
}

void IGameEngine::requestDestruction(GroupList groups, bool byMatch) {
    Match3LogicEvent request(Match3LogicEvent::BLOCKS_TO_DESTROY);
    request.blocksToDestroy = std::move(groups);
    request.destroyedByMatch = byMatch;
    eventDispatcher().dispatch(request);
}

void IGameEngine::requestSwap(BlockPtr movedOnto, BlockPtr pickedFirst) {
    Match3LogicEvent request(Match3LogicEvent::SWAP_BLOCKS);
    // Swap observers get the blocks in this order, so the block moved onto must stay first.
    request.blocksToSwap = {std::move(movedOnto), std::move(pickedFirst)};
    eventDispatcher().dispatch(request);
}

} // namespace minigames
