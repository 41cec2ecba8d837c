#pragma once

#include "minigames/common/actions/powerups/PowerUpAction.h"
#include "minigames/common/actions/powerups/ShowEffects.h"

namespace minigames {

/// The Air Horn: it slides in from the left and blows the picked block off the board, or only its cage.
class DestroySingle : public PowerUpAction {
public:
    using PowerUpAction::PowerUpAction;

private:
    void parsePointed(Node& node) override;
    void showHorn();
    void startHornAnim();
    void shakeGem();
    void destroyGem();
    void moveGem();
    void destroyPointed();
    void removeHorn();

    BlockPtr _target;
    /// The picked cell, on the stage.
    platform::Point _position;
    platform::SpritePtr _hornWithWaves;
    ShowEffects::ClipPtr _horn;
    ShowEffects::ClipPtr _waves;
};

} // namespace minigames
