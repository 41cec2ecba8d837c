#pragma once

#include "minigames/players/IPlayerView.h"
#include "platform/core/Animatable.h"
#include "platform/display/Sprite.h"

#include <optional>

namespace minigames {

/// The health bar of a player in a duel. Damage shows at once on the main bar and a heal at once on the heal bar;
/// after a moment the hit bar, or the main bar, follows. The shield lies over the main bar's end.
class PlayerView : public IPlayerView, public platform::Animatable {
public:
    /// Whoever lays out a duel may give the view these.
    platform::DisplayObjectPtr auraButton;
    platform::DisplayObjectPtr defensiveButton;
    std::vector<platform::DisplayObjectPtr> passiveButtons;

    /// Takes the background, alone or followed by the hit, heal, main and shield bars.
    void initView(const std::vector<platform::SpritePtr>& parts);

    /// The first call fixes the maximum.
    void updateHealth(double health, double maximum, double shield) override;
    void showBlockedDamage() override;
    void showDefensiveIcon(bool) override { setDefensiveIconVisible(true); }
    void hideDefensiveIcon(bool) override { setDefensiveIconVisible(false); }
    void freeze() override { _frozen = true; }
    void unfreeze() override { _frozen = false; }
    bool frozen() const { return _frozen; }
    void clean() override;

    double mainValue() const { return _main.value; }
    double healValue() const { return _heal.value; }
    double hitValue() const { return _hit.value; }
    double shieldValue() const { return _shield.value; }
    /// The last sliver of health shows as 1.
    void setMainValue(double value);
    void setHealValue(double value) { show(_heal, value); }
    void setHitValue(double value) { show(_hit, value); }
    void setShieldValue(double value);

    void advanceTime(double seconds) override;

private:
    struct Bar {
        platform::SpritePtr sprite;
        double value = 0;
    };

    void showAllAt(double health);
    void show(Bar& bar, double value) const;
    double widthOf(const Bar& bar) const;
    void alignShield();
    void setDefensiveIconVisible(bool visible) const;

    platform::SpritePtr _background;
    Bar _hit;
    Bar _heal;
    Bar _main;
    Bar _shield;
    double _fullWidth = 0;
    std::optional<double> _maximum;
    double _health = 0;
    bool _frozen = false;
};

} // namespace minigames
