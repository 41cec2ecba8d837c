#pragma once

#include "zun/manager/JugglerManager.h"

namespace minigames {

/// The clock of the level in play. All that moves on the board runs on it, and stands still while the level is paused.
inline platform::Clock& levelClock() {
    return *zun::JugglerManager::instance().minigame();
}

} // namespace minigames
