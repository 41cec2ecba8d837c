#pragma once

#include "minigames/common/actions/powerups/ShowEffects.h"
#include "minigames/common/actions/powerups/ZonePowerUp.h"

namespace minigames {

/// The Mexican Wave: a fan slides in for every block of the row, they jump up one after another, and the row is gone.
class DestroyRow : public ZonePowerUp {
public:
    using ZonePowerUp::ZonePowerUp;

    void execute(const platform::Value& params = {}) override;

private:
    PickerOptions::Highlight highlight() const override { return PickerOptions::Highlight::Row; }
    BlockList blocksOfZone(Node& picked) const override;
    void onRemoteNodePointedHandler(const platform::Value& nodeId) override;

    void startShow() override;
    void showMexicanWave();
    void destroyBlocks();
    void destroyPointed();

    std::vector<ShowEffects::ClipPtr> _fans;
};

} // namespace minigames
