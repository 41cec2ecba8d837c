/*
 * Finds the match around the first candidate, the seed. The candidates are cut into vertical and
 * horizontal runs, short runs are dropped, and the runs linked to the seed through shared blocks
 * are merged into one list. Each candidate must be on a node, because its position is read from
 * there.
 */
#include "minigames/match3/matchingRules/VerticalAndHorizontalStrict.h"

#include "minigames/match3/Block.h"
#include "minigames/match3/Match3Settings.h"
#include "minigames/match3/graph/Node.h"
#include "minigames/match3/utils/Lists.h"

#include <cmath>
#include <map>

using namespace platform;

namespace minigames {
namespace {

using Axis = double Point::*;

Point placeOf(const BlockPtr& block) {
    return block->parentNode()->position();
}

/// The runs that are long enough, in the lines that share the one coordinate and stretch along the other.
GroupList findRuns(const BlockList& blocks, Axis across, Axis along, const IEngineSettings& settings) {
    // Floored keys put blocks at 100.2 and 100.7 into the same line.
    std::map<double, BlockList> lines;
    for (const BlockPtr& block : blocks)
        lines[std::floor(placeOf(block).*across)].push_back(block);

    GroupList runs;
    for (auto& [key, line] : lines) {
        std::ranges::stable_sort(line, {},
                                 [along](const BlockPtr& block) { return std::floor(placeOf(block).*along); });
        for (std::size_t index = 0; index < line.size(); ++index) {
            // With a blockHeight of 60, blocks at 0, 60 and 180 give two runs, 0 with 60 and 180
            // alone, since only a larger gap breaks a run. Rows are held to the same limit as
            // columns.
            if (index == 0 || placeOf(line[index - 1]).distanceTo(placeOf(line[index])) > settings.blockHeight)
                runs.emplace_back();
            runs.back().push_back(line[index]);
        }
    }
    std::erase_if(runs, [&](const BlockList& run) { return std::ssize(run) < settings.minimumGroupSize; });
    return runs;
}

/// The runs that hold the seed, and those that cross one of these, however indirectly.
GroupList connectedRuns(const GroupList& runs, const BlockPtr& seed) {
    BlockList reached{seed};
    // The list grows during the walk, so it is read by index; iterators could be invalidated by
    // the additions.
    for (std::size_t next = 0; next < reached.size(); ++next)
        for (const BlockList& run : runs)
            if (contains(run, reached[next]))
                for (const BlockPtr& block : run)
                    addOnce(reached, block);
    // A run is reached whole or not at all, so its first block can stand for the rest.
    return filtered(runs, [&](const BlockList& run) { return contains(reached, run.front()); });
}

} // namespace

BlockList VerticalAndHorizontalStrict::isMatchable(const BlockList& candidate, const IEngineSettings& settings) const {
    if (candidate.empty() || std::ssize(candidate) < settings.minimumGroupSize)
        return {};
    GroupList runs = findRuns(candidate, &Point::x, &Point::y, settings);
    append(runs, findRuns(candidate, &Point::y, &Point::x, settings));

    BlockList match;
    // Crossing runs share a block, so an L of two runs of 3 gives 5 blocks, not 6. A seed that is
    // in no run gives an empty match.
    for (const BlockList& run : connectedRuns(runs, candidate.front()))
        for (const BlockPtr& block : run)
            addOnce(match, block);
    return match;
}

} // namespace minigames
