#pragma once

#include "minigames/common/actions/PickingAction.h"

namespace minigames {

/// The frame of the six power-ups. A use waits for its pick, plays a show on the level's clock under the end-of-turn
/// lock, and ends with one request for destruction. It costs no move.
///
/// POWERUP_UNLOCK ends the waiting, whoever sends it: the button does when the power-up is put back, and the action
/// itself at its pick. So clean() runs at every use, and leaves a show that has begun alone.
class PowerUpAction : public PickingAction {
public:
    using PickingAction::PickingAction;

    void execute(const platform::Value& params = {}) override;
    void clean() override;

protected:
    virtual void startPicking() { openPicker(withPointer()); }
    void onNothingToPick() override { unlockButtons(); }

    /// Gives the power-up bar back to the player.
    void unlockButtons() const;
    /// From now on the power-up's tooltip stays away.
    void markAsUsed() const;
    /// Each block is a group by itself, so none of them scores as a match. Asks for nothing when there are none.
    void requestDestruction(const BlockList& targets) const;

    /// Where the show plays. Its space is that of the stage.
    platform::Sprite& topLayer() const;

private:
    platform::Value skillId() const;
};

} // namespace minigames
