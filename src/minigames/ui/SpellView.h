#pragma once

#include "minigames/players/ManaLevel.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace minigames {

/// The charge bar that a spell's button can carry: a strip that grows from the bar's bottom edge.
class SpellView {
public:
    /// The strip of an empty meter.
    static constexpr int BAR_MIMIMUM = 7;
    /// How much the strip can grow.
    int BAR_MAX = 73;

    void initView(platform::SpritePtr bar, platform::ImagePtr body);
    /// Animates the bars, and answers whether all are full.
    bool updateMana(const std::vector<ManaLevel>& meters);
    const std::vector<platform::SpritePtr>& manaBars() const { return _manaBars; }

    bool frozen() const { return _frozen; }
    void freeze() { _frozen = true; }
    void unfreeze() { _frozen = false; }

    /// The bar looks the same in all of these states.
    void lockView() {}
    void unlockView() {}
    void markQueued(bool) {}
    void dim([[maybe_unused]] platform::Color color = 0x555555) {}
    void unDim() {}
    platform::DisplayObjectPtr touchMask() const { return nullptr; }

private:
    std::vector<platform::SpritePtr> _manaBars;
    platform::ImagePtr _body;
    bool _frozen = false;
};

} // namespace minigames
