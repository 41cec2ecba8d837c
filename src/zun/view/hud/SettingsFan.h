#pragma once

#include "platform/display/Sprite.h"

namespace zun {

/// The motion of the buttons that unfold from the HUD's gear, and of the veil that darkens the screen behind them.
class SettingsFan : public virtual platform::Object {
public:
    /// The fourth place of the fan holds one of two buttons.
    enum class LastButton { Settings, Quit };

    static constexpr double ANIMATION_TIME = 0.6;

    /// The corner holds the buttons at their unfolded places; folded, they wait at the given one.
    SettingsFan(const platform::Sprite& corner, platform::DisplayObjectPtr veil, platform::Point foldedPosition);

    bool unfolded() const { return _unfolded; }
    void unfold();
    void fold(bool animate);
    /// Shows from the next fold or unfold on.
    void setLastButton(LastButton button) { _lastButton = button; }

private:
    struct Blade {
        platform::DisplayObjectPtr container;
        platform::Point place;
        double unfoldDelay;
        double foldDelay;
    };

    /// Shows the chosen last button, hides the other, and gives all that show, stopped where they are.
    std::vector<Blade> prepareBlades();

    std::vector<Blade> _commonBlades;
    Blade _settings;
    Blade _quit;
    platform::DisplayObjectPtr _veil;
    platform::Point _foldedPosition;
    LastButton _lastButton = LastButton::Settings;
    bool _unfolded = false;
};

} // namespace zun
