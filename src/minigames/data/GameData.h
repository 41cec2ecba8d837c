#pragma once

#include "minigames/data/MinigameSettings.h"
#include "minigames/data/Objective.h"
#include "minigames/match3/data/BlockData.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Xml.h"

#include <optional>

namespace minigames {

struct StarsData {
    /// The scores of one, two and three stars; nothing when the level file does not give exactly three.
    std::optional<std::array<int, 3>> tresh;
};

/// What is known of a level before its board is built: the contents of its file, the seed and the boosters.
struct GameData : platform::EventDispatcher {
    std::vector<BlockData> blockList;
    int seed = 0;
    std::shared_ptr<const platform::XmlElement> currentLevel;
    std::vector<std::string> limitedBlocks;
    int movesLimit = 0;
    ObjectiveList objectivesData;
    StarsData starsData;
    /// The names of the chosen boosters.
    std::vector<std::string> feedBlocksData;
    MinigameSettings minigameSettings;
    /// The type ids of the skills that add observers to the board.
    std::vector<std::string> skillList;
    std::vector<platform::Value> boardCover;

    /// Drops what only the building of the board needs.
    void clean();
};

} // namespace minigames
