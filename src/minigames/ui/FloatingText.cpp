/*
 * Flies a text from where its view stands to an offset target, then holds it briefly and removes
 * it. createView() and the placing of the view must come before start(), which reads the origin
 * from it. The tweens are registered under this object, so clean() can end the flight or the
 * linger at any stage.
 */
#include "minigames/ui/FloatingText.h"

#include "minigames/match3/utils/LevelClock.h"
#include "platform/display/TextField.h"

namespace minigames {

using namespace platform;

namespace {

constexpr double FADING_SHARE = 0.2;
constexpr double LINGER_SECONDS = 0.1;

} // namespace

void FloatingText::createView(std::string_view text, Color color, int size, std::string_view fontName, double width,
                              double height) {
    _view = create<Sprite>();
    _view->add<TextField>(width, height, text, fontName, size, color);
    _view->setPivot(width / 2, height / 2);
    _view->setTouchable(false);
}

void FloatingText::start() {
    const Point origin = _view->position();
    Tween& flight = levelClock().tween(this, _seconds).ease(Easing::Out).onComplete(this, &FloatingText::linger);
    if (_control) {
        _curve = {origin, origin + *_control, origin + _target};
        // Animating the distance and not the curve's parameter lets the easing alone set the speed
        // along the bend.
        flight.animate(0, _curve.length(), [this](double distance) { setBezierPosition(distance); });
    } else {
        flight.animate(0, 1, [this, origin](double progress) { _view->setPosition(origin + _target * progress); });
    }
}

void FloatingText::clean() {
    // The tweens go first, since their callbacks use the view that is dropped next.
    levelClock().removeTweensOf(this);
    if (_view)
        std::exchange(_view, nullptr)->removeFromParent(true);
}

void FloatingText::setBezierPosition(double distance) {
    _bezierPosition = distance;
    _view->setPosition(_curve.pointAtDistance(distance));
    // The value stays at 1 or above until 80% of the way, is 0.5 at 90% and 0 at the end. A curve
    // without length would divide by zero.
    if (const double length = _curve.length(); length > 0)
        _view->setAlpha((1 - distance / length) / FADING_SHARE);
}

void FloatingText::linger() {
    levelClock().tween(this, LINGER_SECONDS).onComplete(this, &FloatingText::clean);
}

} // namespace minigames
