#pragma once

#include "platform/core/Singletons.h"

namespace minigames {

enum class WinCondition {
    /// Every objective is complete before the moves are used up.
    Objectives,
    /// Every tile has lost its armour.
    Tiles,
    /// The other player has no health left.
    Pvp,
};

/// The rules by which levels are driven. The game sets only the moves.
struct BattleRules : platform::Singleton<BattleRules> {
    /// The moves of a turn, which for one player is the whole level.
    int MOVES = 0;
    WinCondition WIN_CONDITION = WinCondition::Objectives;
    /// A turn is over when its moves are used up.
    bool MODE_TURN_BASED = true;
    /// A power-up costs a move.
    static constexpr bool MODE_SPELL_TAKES_TURN = false;
    /// Every spell counts as charged.
    bool MODE_SPELL_READY = false;
    /// No player is given to the computer.
    bool MODE_NO_AI = false;
    bool MODE_AI_FAST = false;
};

} // namespace minigames
