#pragma once

#include "minigames/common/actions/BoardAction.h"
#include "minigames/common/triggers/NodePointer.h"

namespace minigames {

/// An action that has the player pick a cell. One object serves every use in a level.
class PickingAction : public BoardAction {
public:
    /// The parameters are the "actionParams" of the action's description.
    PickingAction(platform::Value params, MinigameManager& minigame)
        : BoardAction(minigame), _params(std::move(params)) {}

    void clean() override { closePicker(); }

protected:
    /// The picker has closed, and its hold of the end-of-turn lock is now the action's to release.
    virtual void parsePointed(Node& node) = 0;
    /// The computer has found no cell to pick, and no hold was taken.
    virtual void onNothingToPick() {}

    const platform::Value& params() const { return _params; }

    /// The options of a picker whose pointer is a dot.
    static PickerOptions withPointer(PickerOptions::Highlight highlight = PickerOptions::Highlight::SingleNode);
    /// For the computer, the pick is over by the time this returns.
    void openPicker(PickerOptions options);
    void closePicker();
    bool isPicking() const { return _picker != nullptr; }

    void holdTurn() const;
    void releaseTurn(int holds = 1) const;

private:
    void onPick();

    platform::Value _params;
    std::shared_ptr<NodePointer> _picker;
};

} // namespace minigames
