#pragma once

#include "minigames/common/actions/powerups/PowerUpAction.h"

namespace minigames {

/// The Clown: he pops up on the picked cell, and a double of his flies to every block of the picked block's type.
class DestroyAllBocksByType : public PowerUpAction {
public:
    using PowerUpAction::PowerUpAction;

private:
    struct Target {
        BlockPtr block;
        /// On the stage.
        platform::Point position;
        /// From 1, in the order in which the targets pop.
        int place;
    };

    void startPicking() override { openPicker({}); }
    void parsePointed(Node& node) override;
    platform::DisplayObjectPtr addClown();
    void createClown();
    void createClownAnims();
    void destroyClown(const platform::DisplayObjectPtr& clown, const Target& target);
    void destroyGroup();

    BlockList _targets;
    /// The picked cell, on the stage.
    platform::Point _origin;
    platform::SpritePtr _clowns;
};

} // namespace minigames
