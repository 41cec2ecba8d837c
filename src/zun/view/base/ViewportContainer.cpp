/*
 * Moves and scales one content behind a viewport rectangle. init() stores the limits, measures the
 * content, enlarges it until it covers the viewport and centres it. Panning, zooming and centring
 * all end in withinBounds(), which works from the unscaled size times _contentScale, so that value
 * and the content's own scale must change together. These calls use the content unchecked and
 * belong between init() and clean().
 */
#include "zun/view/base/ViewportContainer.h"

#include <algorithm>

using namespace platform;

namespace zun {

namespace {

constexpr double DEFAULT_ZOOM_FACTOR = 2;
/// An empty content never covers the viewport, however far it is enlarged.
constexpr int MAX_FITTING_STEPS = 999;

} // namespace

void ViewportContainer::init(SpritePtr content, const Rect& viewport, const ViewportOptions& options) {
    _maxScale = options.maxScale;
    _minScale = options.minScale;
    _clipToViewport = options.clipToViewport;
    setZoomFactor(options.zoomFactor);
    // Comes after the clip option is stored, because changeViewport() reads it.
    changeViewport(viewport);

    _content = std::move(content);
    addChild(_content);
    _contentSize =
        options.contentSize.value_or(Rect{_content->x(), _content->y(), _content->width(), _content->height()});

    zoomToCoverViewport();
    center();
}

void ViewportContainer::clean() {
    _content = nullptr;
    removeChildren(true);
}

bool ViewportContainer::zoom(bool zoomIn, Point point, bool testFit) {
    const double factor = zoomIn ? _zoomFactor : 1 / _zoomFactor;
    const double newScale = _contentScale * factor;
    if (newScale > _maxScale || newScale < _minScale || (testFit && !coversViewportAt(1)))
        return false;

    // With the content at -50, the point at 100 and a factor of 2, fromCorner is 150 and the pan
    // moves the content to -200, so the same spot is at 100 again unless the bounds stop it.
    const Point fromCorner = point - _content->position();
    // Stored before the pan, whose bounds depend on the new scale.
    _contentScale = newScale;
    _content->setScale(newScale);
    pan(fromCorner * factor - fromCorner);
    return true;
}

void ViewportContainer::pan(Point delta) {
    _content->setPosition(withinBounds(_content->position() - delta));
}

void ViewportContainer::center(bool horizontally, bool vertically) {
    if (horizontally)
        _content->setX(_viewport.x - overhang().x / 2);
    if (vertically)
        _content->setY(_viewport.y - overhang().y / 2);
    keepPositionInBounds();
}

void ViewportContainer::centerOnGlobalPosition(Point position) {
    pan(globalToLocal(position) - Point{_viewport.width / 2, _viewport.height / 2});
}

void ViewportContainer::keepPositionInBounds() {
    _content->setPosition(withinBounds(_content->position()));
}

// For a viewport at 0 that is 100 wide, a content scaled to 300 may have an x from -200 to 0. One
// scaled to 60 has a lower bound of 40, and so ends at 0.
Point ViewportContainer::withinBounds(Point contentPosition) const {
    // Not std::clamp: for a content smaller than the viewport the bounds cross, and the top left corner wins.
    return {std::min(_viewport.x, std::max(contentPosition.x, _viewport.x - overhang().x)),
            std::min(_viewport.y, std::max(contentPosition.y, _viewport.y - overhang().y))};
}

void ViewportContainer::changeViewport(const Rect& viewport) {
    _viewport = viewport;
    if (_clipToViewport)
        setClipRect(viewport);
}

void ViewportContainer::setZoomFactor(double factor) {
    _zoomFactor = factor > 1 ? factor : DEFAULT_ZOOM_FACTOR;
}

// A content 100 wide in a viewport 350 wide goes through scales 1, 2 and 4 with a factor of 2. If
// the largest scale is 3, it stays at 2.
void ViewportContainer::zoomToCoverViewport() {
    for (int step = 0; step < MAX_FITTING_STEPS && !coversViewportAt(_contentScale); ++step) {
        // The fit test is off, since it would refuse just those contents that need enlarging.
        if (!zoom(true, {_content->width() / 2, _content->height() / 2}, false))
            return;
    }
}

bool ViewportContainer::coversViewportAt(double scale) const {
    return _contentSize.width * scale >= _viewport.width && _contentSize.height * scale >= _viewport.height;
}

Point ViewportContainer::overhang() const {
    return {_contentSize.width * _contentScale - _viewport.width,
            _contentSize.height * _contentScale - _viewport.height};
}

} // namespace zun
