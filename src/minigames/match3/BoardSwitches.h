#pragma once

#include "platform/core/Singletons.h"

namespace minigames {

/// The developer's switches that reach into the engine. All are off in the game.
struct BoardSwitches : platform::Singleton<BoardSwitches> {
    static constexpr double SLOW_FACTOR = 10;

    bool SLOW_MODE = false;
    /// Kept for debugging aids; the game has none that reads it.
    bool INFO_MODE = false;
    /// Lets the player swap any two blocks.
    bool MODE_FREE_MOVES = false;

    /// The time that something takes under SLOW_MODE, if that is on.
    double slowed(double seconds) const { return SLOW_MODE ? seconds * SLOW_FACTOR : seconds; }
};

} // namespace minigames
