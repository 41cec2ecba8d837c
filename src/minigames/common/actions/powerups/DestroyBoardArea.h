#pragma once

#include "minigames/common/actions/powerups/ZonePowerUp.h"

namespace minigames {

/// The Balloon: it swells over the picked cell and bursts the nearest rings of cells, as many as its radius.
/// One ring is a plus, two are a square.
class DestroyBoardArea : public ZonePowerUp {
public:
    using ZonePowerUp::ZonePowerUp;

    /// Reads {radius}, which holds over the radius of the action's description.
    void execute(const platform::Value& params = {}) override;

private:
    PickerOptions::Highlight highlight() const override { return PickerOptions::Highlight::SingleNode; }
    BlockList blocksOfZone(Node& picked) const override;

    void startShow() override { showBalloonAnim(); }
    void showBalloonAnim();
    void destroyBalloon();
    void destroyBlocks();
    void destroyPointed();

    int _radius = 1;
    platform::DisplayObjectPtr _balloon;
};

} // namespace minigames
