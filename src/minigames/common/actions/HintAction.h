#pragma once

#include "minigames/common/actions/BoardAction.h"

namespace minigames {

/// Shows an idle player a move.
class HintAction : public BoardAction {
public:
    using BoardAction::BoardAction;

    /// Reads {target}, the player.
    void execute(const platform::Value&) override {}
};

} // namespace minigames
