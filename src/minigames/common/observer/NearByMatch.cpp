/*
 * Extends a match with the blockers beside it: each is appended to the groups as a group of its
 * own and starts to crumble. Destruction that did not come from a match adds nothing.
 */
#include "minigames/common/observer/NearByMatch.h"

#include "minigames/MinigameManager.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/data/BlockProperties.h"
#include "minigames/match3/interfaces/ILogicManager.h"
#include "minigames/match3/utils/LevelClock.h"

#include <set>

namespace minigames {
namespace {

constexpr std::string_view CRUMBS = "defrost";
constexpr double SHORT_BURST_SECONDS = 0.05;
constexpr double LAST_ARMOUR_BURST_SECONDS = 0.2;

void showCrumbling(Block& blocker, double matchDelay) {
    // Level 1 is the last armour and may have to wait for the match; at other levels a shorter
    // burst shows at once.
    if (blocker.armorLevel() != 1) {
        blocker.addParticle(CRUMBS, true, SHORT_BURST_SECONDS);
        return;
    }
    const auto burst = [&blocker] { blocker.addParticle(CRUMBS, true, LAST_ARMOUR_BURST_SECONDS); };
    if (matchDelay == 0) {
        burst();
        return;
    }
    // The fence goes after the block's destroy delay, and so together with the burst.
    blocker.setDestroyDelay(matchDelay);
    levelClock().delayCall(matchDelay, &blocker, burst);
}

} // namespace

void NearByMatch::concatExtraBlocks(GroupList& groups, bool byMatch) {
    if (!byMatch)
        return;
    std::set<BlockPtr> found;
    // The loop walks a copy, since push_back on the list being iterated could invalidate it, and
    // added blockers would count as matched and spread the effect to their own neighbours.
    for (const BlockList& group : GroupList(groups)) {
        for (const BlockPtr& matched : group) {
            for (const BlockPtr& blocker : blockersBeside(*matched->parentNode())) {
                // The first matched block to reach a blocker also settles its delay; later ones
                // are skipped.
                if (!found.insert(blocker).second)
                    continue;
                groups.push_back({blocker});
                showCrumbling(*blocker, matched->destroyDelay());
            }
        }
    }
}

BlockList NearByMatch::blockersBeside(const Node& node) const {
    BlockList blockers;
    for (const Node* neighbour : node.neighbours()) {
        const Path* link = _minigame.hub().logicManager().getPathBetweenNodes(&node, neighbour);
        const BlockPtr& block = neighbour->block();
        // Being a neighbour is not enough: the path between the two nodes must exist and allow
        // swapping and matching.
        if (link && link->swapAndMatch && !neighbour->locked() && block &&
            block->hasProperty(BlockProperties::DESTROY_BY_NEARBY_MATCH))
            blockers.push_back(block);
    }
    return blockers;
}

} // namespace minigames
