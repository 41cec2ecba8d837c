/*
 * Shows content in a bubble beside another object until a touch lands elsewhere. show() builds the
 * callout, lays it out, picks a side with placeBeside(), starts listening to the stage and then
 * gives it to the popup manager. The layout must come before the placing, which needs the final
 * size. close() undoes this by dropping the stage listener, leaving the stage and disposing the
 * callout.
 */
#include "platform/ui/Callout.h"

#include "platform/display/Stage.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Theme.h"

#include <algorithm>

namespace platform {
namespace {

// One candidate position. It carries both its side and its axis, so that a request for either can
// match it.
struct Place {
    CalloutDirections side;
    CalloutDirections axis;
    Point corner;
    /// What is left between the callout and the edge of the stage.
    double room;
};

} // namespace

CalloutPtr Callout::show(DisplayObjectPtr content, const DisplayObject& origin, const CalloutOptions& options) {
    auto callout = options.calloutFactory ? options.calloutFactory() : create<Callout>();
    callout->_content = content;
    callout->addChild(std::move(content));
    callout->rearrange();
    callout->placeBeside(origin.boundsIn(nullptr), options.directions);
    Stage::instance().addListener(TouchEvent::TOUCH, callout.get(), &Callout::onStageTouch);

    const auto overlayFactory = options.overlayFactory ? options.overlayFactory : PopUpManager::createClearOverlay;
    // Centring is off because it would override the position just chosen.
    return PopUpManager::addPopUp(callout,
                                  {.modal = options.modal, .centered = false, .overlayFactory = overlayFactory});
}

void Callout::onCreated() {
    if (const auto* theme = Singletons::find<Theme>())
        theme->style(*this);
}

void Callout::setBackground(DisplayObjectPtr background, double padding) {
    removeChild(_background.get());
    _background = std::move(background);
    _padding = padding;
    // Index 0 keeps the background behind the content.
    addChildAt(_background, 0);
    rearrange();
}

void Callout::close() {
    Stage::instance().removeListeners(this);
    removeFromParent();
    dispose();
}

// Padding counts on both sides: content of 100 x 40 with padding 8 gives 116 x 56.
Point Callout::contentSize() const {
    const Point content = _content ? Point{_content->width(), _content->height()} : Point{};
    return content + Point{_padding, _padding} * 2;
}

void Callout::arrange() {
    if (_background)
        _background->setSize(localBounds().width, localBounds().height);
    if (_content)
        placeCorner(*_content, {_padding, _padding});
}

// With a stage 600 high, a callout 100 high and an origin from y 480 to 520, last.y is 500. Down
// then has room 500 - 520 = -20 and Up has 480 - 100 = 380, so Up wins with its corner at y 380.
void Callout::placeBeside(const Rect& origin, CalloutDirections directions) {
    using enum CalloutDirections;
    const Point size{width(), height()};
    const Point last{Stage::instance().stageWidth() - size.x, Stage::instance().stageHeight() - size.y};
    const Point centred = origin.centre() - size * 0.5;
    std::vector<Place> places{
        {Down, Vertical, {centred.x, origin.bottom()}, last.y - origin.bottom()},
        {Up, Vertical, {centred.x, origin.y - size.y}, origin.y - size.y},
        {Right, Horizontal, {origin.right(), centred.y}, last.x - origin.right()},
        {Left, Horizontal, {origin.x - size.x, centred.y}, origin.x - size.x},
    };
    // Each direction leaves at least one place, which std::ranges::max needs, since it must not be
    // given an empty range.
    std::erase_if(places, [directions](const Place& place) {
        return directions != Any && directions != place.side && directions != place.axis;
    });

    // All places that fit rank alike, so the first of them wins.
    const Point corner =
        std::ranges::max(places, {}, [](const Place& place) { return std::min(place.room, 0.0); }).corner;
    // The limit of zero is applied last, so a callout larger than the stage, for which last is
    // negative, starts at the top or left edge.
    setPosition(std::max(0.0, std::min(corner.x, last.x)), std::max(0.0, std::min(corner.y, last.y)));
}

void Callout::onStageTouch(const TouchEvent& touch) {
    // Only a new touch closes it. The finger that was already down when the callout opened can
    // move and lift without effect.
    if (touch.phase() == TouchPhase::Began && !contains(touch.touched().get()))
        close();
}

} // namespace platform
