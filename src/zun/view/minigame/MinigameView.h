#pragma once

#include "platform/ui/LayoutGroup.h"
#include "zun/view/base/BaseView.h"

#include <map>

namespace minigames {
class MinigameManager;
struct HudTextFields;
} // namespace minigames

namespace zun {

/// The screen of a level: the ground, the scoreboard and the power-up bar, and the layers in which the level draws.
/// It explains a power-up while the player holds it for the first time.
class MinigameView : public BaseView {
public:
    MinigameView();

    /// Sizes the bar for that many power-ups. Every slot is hidden until its spell takes it.
    void setupPowerupBar(int count);
    platform::SpritePtr powerUpSlot(int index) const;

    /// The star meter's fill, made to turn about its middle.
    platform::SpritePtr getHudStarProgresFill();
    minigames::HudTextFields getHudTextFields() const;
    /// The top layer goes above whatever has been drawn so far.
    void addEffectLayers(const minigames::MinigameManager& minigame);

    const platform::LayoutGroupPtr& viewContainer() const { return _viewContainer; }
    const platform::SpritePtr& flatBottomContainer() const { return _flatBottomContainer; }
    const platform::SpritePtr& dynamicBottomContainer() const { return _dynamicBottomContainer; }
    const platform::SpritePtr& flatTopContainer() const { return _flatTopContainer; }
    /// The board, the objectives and the tutorial.
    const platform::SpritePtr& dynamicTopContainer() const { return _dynamicTopContainer; }
    /// The reshuffle's can, parked out of sight; its first child is the motion blur.
    const platform::SpritePtr& canContainer() const { return _canContainer; }

    void clean() override;

private:
    void fitLayoutToScreen();
    void addTooltip(std::string_view powerUpId);
    void addCan();
    platform::Sprite& powerUpBar() const;

    void onPowerUpLock(const platform::Value& powerUpId);
    void onPowerUpUnlock(const platform::Value& powerUpId);
    platform::SpritePtr tooltipOf(const platform::Value& powerUpId) const;

    platform::LayoutGroupPtr _viewContainer;
    platform::SpritePtr _flatBottomContainer;
    platform::SpritePtr _dynamicBottomContainer;
    platform::SpritePtr _flatTopContainer;
    platform::SpritePtr _dynamicTopContainer;
    std::map<std::string, platform::SpritePtr, std::less<>> _powerupTooltips;
    platform::SpritePtr _canContainer;
};

} // namespace zun
