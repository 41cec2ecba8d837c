#pragma once

#include "minigames/match3/Match3Types.h"

/// The score rules of a level.
namespace minigames::ScoreHelper {

inline constexpr int BASE_BLOCK_VALUE = 2;

/// Groups of three or more score by their length, times the chain; special blocks add their own value.
int calulateScoreOnDestroy(const GroupList& groups, int chain);

constexpr int calulateScoreOnMovesLeft(int moves) {
    return moves * 100;
}

constexpr int calulateScoreOnObjectiveUpdate() {
    return BASE_BLOCK_VALUE;
}

} // namespace minigames::ScoreHelper
