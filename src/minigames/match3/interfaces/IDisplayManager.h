#pragma once

#include "minigames/match3/interfaces/EngineComponent.h"
#include "platform/display/Sprite.h"

namespace minigames {

/// Draws the board in three stacked layers, and decides whether they take touches.
class IDisplayManager : public EngineComponent {
public:
    /// Makes the layers, which are null until then.
    virtual void init() = 0;
    virtual void clean() = 0;

    /// Tiles and what glows under a block.
    virtual const platform::SpritePtr& layerBottom() const = 0;
    /// The blocks. Node positions are in this layer's space.
    virtual const platform::SpritePtr& layer() const = 0;
    /// Fences, particles and blocks in flight.
    virtual const platform::SpritePtr& layerTop() const = 0;

    virtual void addBlockToLayer(const BlockPtr& block) = 0;
    /// Shows the block at its coordinates.
    virtual void displayBlock(const BlockPtr& block) = 0;
    virtual void setTopLayer(const BlockPtr& block) = 0;
    /// Only hides the block.
    virtual void removeBlock(const BlockPtr& block) = 0;

    virtual void disableDisplay() = 0;
    virtual void enableDisplay() = 0;
    virtual void dimDisplay(double alpha = 0.6) = 0;
    virtual void undimDisplay() = 0;
};

} // namespace minigames
