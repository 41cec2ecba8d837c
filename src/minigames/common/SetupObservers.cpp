#include "minigames/common/SetupCommands.h"

namespace minigames {

std::vector<std::shared_ptr<IDestroyedGroupObserver>> SetupCommands::setupDestroyObservers(MinigameManager&) {
    return {};
}

void SetupCommands::setupEngineObservers(MinigameManager&) {}

} // namespace minigames
