#include "minigames/common/actions/BoardAction.h"

#include "minigames/MinigameManager.h"

namespace minigames {

IGameEngine& BoardAction::engine() const {
    return _minigame.engine();
}

IEngineSettings& BoardAction::hub() const {
    return _minigame.hub();
}

} // namespace minigames
