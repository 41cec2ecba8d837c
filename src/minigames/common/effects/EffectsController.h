#pragma once

#include "platform/core/Animatable.h"
#include "platform/display/Sprite.h"

namespace minigames {

class MinigameManager;
class Spell;

/// Draws the effects of a board on two layers that take no touches.
class EffectsController : public platform::Animatable {
public:
    void init(MinigameManager&) {
        _bottomLayer->setTouchable(false);
        _topLayer->setTouchable(false);
    }
    void clean() {}

    const platform::SpritePtr& bottomLayer() const { return _bottomLayer; }
    const platform::SpritePtr& topLayer() const { return _topLayer; }

    void showImune(const Spell&) {}
    void stopAllEffects() {}
    void advanceTime(double) override {}

private:
    platform::SpritePtr _bottomLayer = platform::create<platform::Sprite>();
    platform::SpritePtr _topLayer = platform::create<platform::Sprite>();
};

} // namespace minigames
