/*
 * Empties the build-time records; seed, move limit, objectives, stars and boosters stay.
 */
#include "minigames/data/GameData.h"

namespace minigames {

void GameData::clean() {
    blockList.clear();
    limitedBlocks.clear();
    currentLevel = nullptr;
    minigameSettings = {};
    skillList.clear();
    boardCover.clear();
}

} // namespace minigames
