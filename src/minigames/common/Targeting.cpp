/*
 * Selects the blocks that an effect may hit, ranks them and times the hits. Callers usually
 * collect candidates with targetsOn and order them with sortedByStrength. Both delay functions
 * start from the source's own destroy delay, so effects that set each other off follow one another
 * in time.
 */
#include "minigames/common/Targeting.h"

#include "minigames/common/effects/EffectsController.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/data/BlockProperties.h"
#include "minigames/match3/utils/Lists.h"
#include "minigames/match3/utils/Match3VectorFilters.h"
#include "utils/Collections.h"

#include <algorithm>
#include <tuple>

namespace minigames::Targeting {
namespace {

// Tuples compare from left to right, so a bare block on an armoured tile ranks after any bare
// block on a bare tile, even one that detonates. The block must be on a node.
auto strengthOf(const BlockPtr& block) {
    const bool detonates = block->hasProperty(BlockProperties::DESTROY_ACTION);
    return std::tuple(block->armorLevel(), block->parentNode()->armorLevel(), detonates,
                      detonates ? block->getPropertyParam(BlockProperties::DESTROY_ACTION).textOr() : "");
}

double distanceBetween(const Block& source, const Block& target) {
    return source.coordinates().distanceTo(target.coordinates());
}

} // namespace

bool isTarget(const Node* node) {
    return Match3VectorFilters::nodeIsNotLockedFilter(node) && Match3VectorFilters::nodeHasDestroyableBlockFilter(node);
}

BlockList targetsOn(const NodeList& nodes) {
    BlockList targets;
    for (const Node* node : nodes) {
        if (isTarget(node))
            addOnce(targets, node->block());
    }
    return targets;
}

BlockList sortedByStrength(BlockList targets) {
    // Shuffling first and sorting stably afterwards leaves blocks of equal strength in random
    // order.
    utils::VectorUtils::shuffleVector(targets);
    std::ranges::stable_sort(targets, {}, strengthOf);
    return targets;
}

double spreadDelay(const Block& source, const Block& target, double slowness) {
    // Slowness stretches the travel time alone, not the source's own delay.
    return source.destroyDelay() + EffectsController::DISTANCE_FACTOR * distanceBetween(source, target) * slowness;
}

double homingDelay(const Block& source, const Block& target) {
    return source.destroyDelay() + EffectsController::homingSeconds(distanceBetween(source, target));
}

GroupList oneGroupEach(const BlockList& blocks) {
    GroupList groups;
    for (const BlockPtr& block : blocks)
        groups.push_back({block});
    return groups;
}

} // namespace minigames::Targeting
