#pragma once

#include "minigames/common/actions/powerups/ZonePowerUp.h"

namespace minigames {

/// The Red Carpet: it unrolls down the column from the topmost target, one block's length for each target.
class DestroyColumn : public ZonePowerUp {
public:
    using ZonePowerUp::ZonePowerUp;

private:
    PickerOptions::Highlight highlight() const override { return PickerOptions::Highlight::Column; }
    BlockList blocksOfZone(Node& picked) const override;
    void onRemoteNodePointedHandler(const platform::Value& nodeId) override;

    void startShow() override;
    void startBannerAnim(const BlockPtr& topmost);
    void showBanner(const Block& topmost);
    void popTargets();
    void destroyBlocks();
    void destroyPointed();

    /// Holds the carpet, first rolled up and then as a strip with the roll at its end.
    platform::SpritePtr _carpet;
};

} // namespace minigames
