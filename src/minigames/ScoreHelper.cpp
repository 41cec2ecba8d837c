/*
 * Works out the points for the groups of one destruction. A group earns a part for its length,
 * which grows with the chain, and a part for its special blocks, which the chain leaves alone. One
 * multiplier serves all groups of a call, and nothing is kept between calls.
 */
#include "minigames/ScoreHelper.h"

#include "minigames/match3/Block.h"
#include "utils/Debug.h"

#include <fmt/format.h>

namespace minigames::ScoreHelper {
namespace {

constexpr int MAX_MULTIPLIER = 7;
constexpr int SHORTEST_RUN = 3;
/// What the shortest run is worth, and each further block of a longer one.
constexpr int RUN_STEP_VALUE = 3 * BASE_BLOCK_VALUE;

constexpr std::array<std::pair<std::string_view, int>, 3> SPECIAL_VALUES{{
    {"line", 8 * BASE_BLOCK_VALUE},
    {"bomb", 9 * BASE_BLOCK_VALUE},
    {"rainbow", 10 * BASE_BLOCK_VALUE},
}};

int calculateBlockValue(const Block& block) {
    for (const auto& [swapValue, points] : SPECIAL_VALUES)
        if (block.swapValue() == swapValue)
            return points;
    return 0;
}

int scoreOfGroup(const BlockList& group, int multiplier) {
    const int length = static_cast<int>(group.size());
    // A run of five at multiplier 2 earns 6 * (1 + 5 - 3) * 2 = 36. Without the check a single
    // block would cost points, as 1 + 1 - 3 is -1.
    const int runPart = length < SHORTEST_RUN ? 0 : RUN_STEP_VALUE * (1 + length - SHORTEST_RUN) * multiplier;
    int specialPart = 0;
    for (const BlockPtr& block : group)
        specialPart += calculateBlockValue(*block);

    utils::Debug::log(fmt::format("score: {} | m:{} | s:{} | l:{} | c:{}", runPart + specialPart, runPart, specialPart,
                                  length, multiplier));
    return runPart + specialPart;
}

} // namespace

int calulateScoreOnDestroy(const GroupList& groups, int chain) {
    // Chain 0 counts once; from chain 6 on the multiplier stays at 7.
    const int multiplier = std::min(MAX_MULTIPLIER, chain + 1);
    int score = 0;
    for (const BlockList& group : groups)
        score += scoreOfGroup(group, multiplier);
    return score;
}

} // namespace minigames::ScoreHelper
