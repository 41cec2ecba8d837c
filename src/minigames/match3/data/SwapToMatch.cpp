/*
 * Sums up the groups of a swap once, in the constructor, so that the queries and the two
 * comparisons only read stored results.
 */
#include "minigames/match3/data/SwapToMatch.h"

#include "minigames/match3/Block.h"
#include "minigames/match3/utils/Lists.h"

namespace minigames {

SwapToMatch::SwapToMatch(Swap swap, GroupList groups) : _swap(std::move(swap)), _groups(std::move(groups)) {
    for (const BlockList& group : _groups) {
        _biggestMatch = std::max(_biggestMatch, static_cast<int>(group.size()));
        for (const BlockPtr& block : group) {
            // A block shared by two groups is stored once, while each group still counts it in its
            // own size: two groups of three that cross in one block give five blocks and a biggest
            // match of 3.
            addOnce(_blocks, block);
            addOnce(_types, block->type());
            for (const std::string& property : block->blockData()->blockProperties)
                addOnce(_properties, property);
        }
    }
}

bool SwapToMatch::isSpecialMatch(std::string_view property) const {
    return contains(_properties, property);
}

bool SwapToMatch::isType(std::string_view type) const {
    return contains(_types, type);
}

bool SwapToMatch::compareByNumberOfBlocks(const SwapToMatch& before, const SwapToMatch& after) {
    return before.numberOfBlocks() < after.numberOfBlocks();
}

bool SwapToMatch::compareByNumberOfBlocksInSingleMatch(const SwapToMatch& before, const SwapToMatch& after) {
    return before._biggestMatch < after._biggestMatch;
}

} // namespace minigames
