#pragma once

#include "minigames/common/actions/PickingAction.h"

namespace minigames {

/// Makes a picked block count as a special one in swaps, without a swap value of its own.
class AddSwapToBlock : public PickingAction {
public:
    using PickingAction::PickingAction;

    void execute(const platform::Value& = {}) override { openPicker(withPointer()); }

private:
    void parsePointed(Node& node) override;
};

} // namespace minigames
