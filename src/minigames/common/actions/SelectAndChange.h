#pragma once

#include "minigames/common/actions/PickingAction.h"

namespace minigames {

/// Replaces a picked block by one of the type "newBlockType". A run that the new block completes stays unmatched.
class SelectAndChange : public PickingAction {
public:
    using PickingAction::PickingAction;

    void execute(const platform::Value& params = {}) override;

private:
    void parsePointed(Node& node) override;
    void onNothingToPick() override { releaseTurn(); }
};

} // namespace minigames
