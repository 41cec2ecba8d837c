/*
 * Draws health and shield as bar sprites cut to width by clip rectangles. updateHealth() moves
 * some bars at once and leaves others behind, then takes the view off the level clock and puts it
 * back after a delay, so that advanceTime() can bring the late bars to the current health. All
 * widths are shares of the main bar's full width, measured in initView(), so the bars must be laid
 * out before health is shown.
 */
#include "minigames/ui/PlayerView.h"

#include "minigames/match3/utils/LevelClock.h"

#include <algorithm>
#include <cmath>

namespace minigames {

using namespace platform;

namespace {

constexpr double FOLLOW_DELAY = 0.75;
/// The shares of their gaps that the trailing bars close in a tick.
constexpr double MAIN_STEP = 1.0 / 25;
constexpr double HIT_STEP = 1.0 / 15;
constexpr double BLOCKED_ALPHA = 0.1;
constexpr double BLOCKED_SECONDS = 0.5;

// From 100 towards 50 with a step of 1/25, the next value is 98. Within 1 of the goal it jumps
// there, since closing a share of the gap would otherwise never quite arrive.
double approach(double value, double goal, double step) {
    const double next = value + (goal - value) * step;
    return std::abs(goal - next) < 1 ? goal : next;
}

} // namespace

void PlayerView::initView(const std::vector<SpritePtr>& parts) {
    _background = parts.at(0);
    // With the background alone there are no bars, and updateHealth() then returns early.
    if (parts.size() == 1)
        return;
    _hit.sprite = parts.at(1);
    _heal.sprite = parts.at(2);
    _main.sprite = parts.at(3);
    _shield.sprite = parts.at(4);
    _fullWidth = _main.sprite->width();
    // The maximum outlives clean(), so a view that is laid out again starts with full bars.
    if (_maximum)
        showAllAt(*_maximum);
}

void PlayerView::updateHealth(double health, double maximum, double shield) {
    if (!_main.sprite)
        return;
    _health = health;
    if (!_maximum) {
        _maximum = maximum;
        showAllAt(health);
    } else {
        levelClock().remove(this);
        levelClock().delayCall(FOLLOW_DELAY, this, [this] { levelClock().add(shared(this)); });
        setHealValue(health);
        // A fall from 80 to 50 sets the main bar to 50 and leaves the hit bar at 80 to shrink. A
        // rise from 50 to 70 leaves the main bar at 50 to grow.
        setMainValue(std::min(mainValue(), health));
        setHitValue(std::max(hitValue(), health));
    }
    setShieldValue(shield);
}

void PlayerView::showBlockedDamage() {
    for (const SpritePtr& sprite : {_main.sprite, _shield.sprite}) {
        if (!sprite)
            continue;
        sprite->setAlpha(BLOCKED_ALPHA);
        levelClock().tween(sprite, BLOCKED_SECONDS).fadeTo(1);
    }
}

void PlayerView::clean() {
    for (const DisplayObjectPtr& button : std::exchange(passiveButtons, {}))
        button->dispose();
    if (auraButton)
        std::exchange(auraButton, nullptr)->dispose();
    // The delayed call must go as well as the view itself, or it would put the view back on the
    // clock.
    levelClock().removeCallsOf(this);
    levelClock().remove(this);
    _background = _hit.sprite = _heal.sprite = _main.sprite = _shield.sprite = nullptr;
}

void PlayerView::setMainValue(double value) {
    show(_main, value > 0 ? std::max(value, 1.0) : value);
    alignShield();
}

void PlayerView::setShieldValue(double value) {
    show(_shield, value);
    alignShield();
}

void PlayerView::advanceTime(double) {
    if (mainValue() < _health)
        setMainValue(approach(mainValue(), _health, MAIN_STEP));
    if (hitValue() > _health)
        setHitValue(approach(hitValue(), _health, HIT_STEP));
}

void PlayerView::showAllAt(double health) {
    setHitValue(health);
    setHealValue(health);
    setMainValue(health);
}

void PlayerView::show(Bar& bar, double value) const {
    bar.value = value;
    if (!bar.sprite)
        return;
    // The old clip is lifted first, so that the bounds are measured on the whole bar.
    bar.sprite->setClipRect(std::nullopt);
    bar.sprite->setClipRect(Rect{0, 0, widthOf(bar), bar.sprite->localBounds().bottom()});
}

double PlayerView::widthOf(const Bar& bar) const {
    const double maximum = _maximum.value_or(0);
    return maximum > 0 ? _fullWidth * std::clamp(bar.value / maximum, 0.0, 1.0) : 0;
}

// Makes the right ends meet. With the main bar at x 10 and 100 wide, a shield 30 wide goes to x
// 80.
void PlayerView::alignShield() {
    if (_shield.sprite)
        _shield.sprite->setX(_main.sprite->x() + widthOf(_main) - widthOf(_shield));
}

void PlayerView::setDefensiveIconVisible(bool visible) const {
    if (defensiveButton)
        defensiveButton->setVisible(visible);
}

} // namespace minigames
