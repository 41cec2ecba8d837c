/*
 * Holds the three layer sprites and switches their touch and opacity. Touch is set on all three
 * together, while dimming changes only the middle one.
 */
#pragma once

#include "minigames/match3/interfaces/IDisplayManager.h"

namespace minigames {

/// Keeps every block that was ever shown in its layers, hidden once destroyed, until the board is cleaned.
class Match3DisplayManager : public IDisplayManager {
public:
    void init() override;
    void clean() override;

    const platform::SpritePtr& layerBottom() const override { return _layerBottom; }
    const platform::SpritePtr& layer() const override { return _layer; }
    const platform::SpritePtr& layerTop() const override { return _layerTop; }

    void addBlockToLayer(const BlockPtr& block) override;
    void displayBlock(const BlockPtr& block) override;
    void setTopLayer(const BlockPtr& block) override;
    void removeBlock(const BlockPtr& block) override;

    void disableDisplay() override { setTouchable(false); }
    void enableDisplay() override { setTouchable(true); }
    // Sets the opacity outright, so repeated calls do not add up. The default of 0.6 belongs to
    // the interface: a call through this class must pass a value.
    void dimDisplay(double alpha) override { _layer->setAlpha(alpha); }
    void undimDisplay() override { _layer->setAlpha(1); }

private:
    void setTouchable(bool touchable);

    // Null until init(). The accessors return references to these members.
    platform::SpritePtr _layerBottom;
    platform::SpritePtr _layer;
    platform::SpritePtr _layerTop;
};

} // namespace minigames
