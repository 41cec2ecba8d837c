/*
 * Slides the fan's buttons between their places in the layout and one common folded position. The
 * constructor records the places, so it must run before anything moves the buttons. Both unfold()
 * and fold() start with prepareBlades(), which picks the fourth button and stops running slides.
 * The delays stagger the buttons, so the last one arrives 1.0 seconds after unfolding starts.
 */
#include "zun/view/hud/SettingsFan.h"

#include "platform/core/FrameLoop.h"
#include "zun/manager/JugglerManager.h"

using namespace platform;

namespace zun {

namespace {

Clock& uiClock() {
    return *JugglerManager::instance().ui();
}

Tween& slide(const DisplayObjectPtr& container, Point to) {
    return uiClock().tween(container, SettingsFan::ANIMATION_TIME).moveTo(to.x, to.y);
}

} // namespace

SettingsFan::SettingsFan(const Sprite& corner, DisplayObjectPtr veil, Point foldedPosition)
    : _veil(std::move(veil)), _foldedPosition(foldedPosition) {
    const auto blade = [&corner](std::string_view name, double unfoldDelay, double foldDelay) {
        const auto container = corner.child(name);
        return Blade{container, container->position(), unfoldDelay, foldDelay};
    };
    _commonBlades = {blade("musicButton", 0, 0), blade("soundButton", 0.1, 0.1), blade("helpButton", 0.2, 0.2)};
    _settings = blade("exitButton", 0.4, 0.3);
    _quit = blade("gameExitButton", 0.4, 0.3);
}

// The flag turns at once, while the buttons are still under way.
void SettingsFan::unfold() {
    _unfolded = true;
    for (const Blade& blade : prepareBlades()) {
        // A last button that has just been switched in was not folded with the others and still
        // has its old place, so each button is put at the start first.
        blade.container->setPosition(_foldedPosition);
        slide(blade.container, blade.place).ease(Easing::OutBack).delay(blade.unfoldDelay);
    }
    _veil->setVisible(true);
}

void SettingsFan::fold(bool animate) {
    _unfolded = false;
    rootClock().delayCall(ANIMATION_TIME, this, [this] { _veil->setVisible(false); });
    for (const Blade& blade : prepareBlades()) {
        if (animate)
            slide(blade.container, _foldedPosition).ease(Easing::InBack).delay(blade.foldDelay);
        else
            blade.container->setPosition(_foldedPosition);
    }
}

std::vector<SettingsFan::Blade> SettingsFan::prepareBlades() {
    const bool quits = _lastButton == LastButton::Quit;
    _quit.container->setVisible(quits);
    _settings.container->setVisible(!quits);

    auto blades = _commonBlades;
    blades.push_back(quits ? _quit : _settings);
    // Otherwise an earlier slide, even one still waiting for its delay, would pull the button the
    // other way.
    for (const Blade& blade : blades)
        uiClock().removeTweensOf(blade.container.get());
    return blades;
}

} // namespace zun
