/*
 * Passes destroyed blocks on to the objective controller, each with its global position and
 * destroy delay. Tile armour is lowered on the way, and a tile tick is sent only when a level was
 * really removed.
 */
#include "minigames/common/observer/ProgressObservers.h"

#include "minigames/MinigameManager.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/data/BlockProperties.h"
#include "minigames/match3/interfaces/IObjectiveController.h"

namespace minigames {
namespace {

void tick(const MinigameManager& minigame, std::string_view kind, std::string_view type, const Block& block) {
    minigame.hub().objectiveController->updateObjectiveProgress(kind, type, block.globalCoordinates(),
                                                                block.destroyDelay());
}

} // namespace

void NodeArmorReducer::afterGroupDestroy(const BlockList& group, bool) {
    for (const BlockPtr& block : group) {
        Node* tile = block->parentNode();
        // Skipping unarmoured tiles keeps their level from falling below zero. A block that nearby
        // matches destroy leaves the tile under it untouched.
        if (!tile || tile->armorLevel() == 0 || block->hasProperty(BlockProperties::DESTROY_BY_NEARBY_MATCH))
            continue;
        tile->setArmorLevel(tile->armorLevel() - 1);
        tick(_minigame, IObjectiveController::TILES, {}, *block);
    }
}

void ObjectiveUpdater::afterGroupDestroy(const BlockList& group, bool) {
    for (const BlockPtr& block : group) {
        // One block sends two ticks, so objectives of either kind can count it.
        tick(_minigame, IObjectiveController::MATCH_TYPE, block->type(), *block);
        tick(_minigame, IObjectiveController::BLOCK_TYPE, block->typeId(), *block);
    }
}

} // namespace minigames
