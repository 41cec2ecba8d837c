#pragma once

#include "platform/ui/Control.h"

namespace platform {

class TouchEvent;

/// A vertical bar whose thumb shows which part of some content is in view. A finger on it moves the thumb, and the
/// bar then sends Event::CHANGE. It is as wide as its skins.
class ScrollBar : public Control {
public:
    explicit ScrollBar(std::string_view styleName = {});

    void setSkins(DisplayObjectPtr track, DisplayObjectPtr thumb);

    /// From 0 to the maximum; the page is the length that is in view.
    double value() const { return _value; }
    void setRange(double value, double maximum, double page);

    DisplayObject* hitTest(Point point) override;

protected:
    void onCreated() override;
    Point contentSize() const override;
    void arrange() override;

private:
    void onTouch(const TouchEvent& touch);
    double thumbLength() const;
    double thumbTravel() const;
    double thumbTop() const;

    std::string _styleName;
    DisplayObjectPtr _track;
    DisplayObjectPtr _thumb;
    double _value = 0;
    double _maximum = 0;
    double _page = 0;
    /// Where on the thumb the finger holds it.
    double _grip = 0;
};

} // namespace platform
