#pragma once

#include "minigames/common/actions/powerups/PowerUpAction.h"

namespace minigames {

/// The Swapper: any two blocks change places, caged ones and blockers too, and the groups that this makes are matched.
/// None of the engine's swap rules runs, so two special blocks do not combine.
class ActionFreeSwap : public PowerUpAction {
public:
    using PowerUpAction::PowerUpAction;

    /// Between the two picks, this gives the first one back.
    void clean() override;

private:
    void startPicking() override;
    void parsePointed(Node& node) override;
    void exchange(Node& first, Node& second);
    void validateBoard();

    /// Null but while the second pick is awaited.
    Node* _firstPick = nullptr;
};

} // namespace minigames
