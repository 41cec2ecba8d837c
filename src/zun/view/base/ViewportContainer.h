#pragma once

#include "platform/display/Sprite.h"

#include <limits>
#include <optional>

namespace zun {

struct ViewportOptions {
    double zoomFactor = 2;
    double maxScale = std::numeric_limits<double>::max();
    double minScale = 0;
    bool clipToViewport = false;
    /// The content's position and unscaled size; measured when it is not given.
    std::optional<platform::Rect> contentSize;
};

/// A window over a larger content, which can be panned and zoomed but never uncovers the window.
class ViewportContainer : public platform::Sprite {
public:
    /// Enlarges a content that is smaller than the viewport, as far as the largest scale allows, and centres it.
    void init(platform::SpritePtr content, const platform::Rect& viewport, const ViewportOptions& options = {});
    void clean();

    /// One step of the zoom factor, about a point that stays in place. Tells whether the scale changed.
    /// With the fit test, a content whose unscaled size does not cover the viewport is left alone.
    bool zoom(bool zoomIn, platform::Point point, bool testFit = true);
    /// Moves the window by the delta, so the content goes the other way.
    void pan(platform::Point delta);
    void center(bool horizontally = true, bool vertically = true);
    void centerOnGlobalPosition(platform::Point position);
    void keepPositionInBounds();
    /// The nearest position at which the content covers the viewport.
    platform::Point withinBounds(platform::Point contentPosition) const;
    void changeViewport(const platform::Rect& viewport);

    const platform::SpritePtr& content() const { return _content; }
    const platform::Rect& contentSize() const { return _contentSize; }
    double scale() const { return _contentScale; }
    double viewportWidth() const { return _viewport.width; }
    double viewportHeight() const { return _viewport.height; }
    double viewportPostionX() const { return _viewport.x; }
    double viewportPostionY() const { return _viewport.y; }

    double zoomFactor() const { return _zoomFactor; }
    /// A factor that would not enlarge is replaced by 2.
    void setZoomFactor(double factor);

private:
    void zoomToCoverViewport();
    bool coversViewportAt(double scale) const;
    /// How much of the scaled content lies outside the viewport.
    platform::Point overhang() const;

    platform::SpritePtr _content;
    platform::Rect _viewport;
    platform::Rect _contentSize;
    double _contentScale = 1;
    double _zoomFactor = 2;
    double _maxScale = 1;
    double _minScale = 1;
    bool _clipToViewport = false;
};

} // namespace zun
