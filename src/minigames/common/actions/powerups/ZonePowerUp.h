#pragma once

#include "minigames/common/actions/powerups/PowerUpAction.h"

namespace minigames {

/// A power-up that clears a zone through the picked cell: its row, its column or its surroundings. While these wait
/// they keep back the hint and the queued spells. They also serve duels: the pick is reported for the other side, a
/// remote player's pick is awaited from the bus, and the end of the turn closes the picker.
class ZonePowerUp : public PowerUpAction {
public:
    using PowerUpAction::PowerUpAction;

    void clean() override;

protected:
    virtual PickerOptions::Highlight highlight() const = 0;
    /// The blocks of the zone, whether or not they can be destroyed.
    virtual BlockList blocksOfZone(Node& picked) const = 0;
    /// The targets are known, and the pick's hold of the end-of-turn lock is taken.
    virtual void startShow() = 0;
    virtual void onRemoteNodePointedHandler(const platform::Value& nodeId);

    /// Makes the targets vanish outwards from the picked cell.
    void staggerTargets() const;
    void playDestructionSound() const;
    static void logRemoteNode(const platform::Value& nodeId);

    Node* _pickedNode = nullptr;
    BlockPtr _pickedBlock;
    BlockList _targets;

private:
    void startPicking() final;
    void parsePointed(Node& node) final;
    void aimAt(Node& node);
    void onTurnTimeUpHandler();
    void stopPicking();

    /// The use is counted in NodePointer::inProgress().
    bool _counted = false;
};

} // namespace minigames
