#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

class ScrollBar;
class TouchEvent;

/// A window onto content that scrolls vertically, by dragging or by the bar at its right edge. A flick glides on, and
/// content pulled past an end springs back. A drag takes the finger away from the button on which it began.
class ScrollContainer : public Control {
public:
    explicit ScrollContainer(std::string_view scrollBarStyle = {});

    /// How far the content has moved up.
    double scrollPosition() const { return _position; }
    double maxScrollPosition() const;
    void scrollTo(double position);

    DisplayObject* hitTest(Point point) override { return hitChildOrBox(point); }

protected:
    LayoutGroup& content() const { return *_content; }

    /// A touch has ended that neither dragged the content nor stopped it.
    virtual void onTap(const TouchEvent& /*touch*/) {}

    Point contentSize() const override;
    void arrange() override;

private:
    enum class Grip { None, Resting, Dragging };

    void onTouch(const TouchEvent& touch);
    void beginDrag(const TouchEvent& touch);
    void onBarMoved();
    void step();
    void glide();
    void moveContent(double position);
    double overshoot(double position) const;

    LayoutGroupPtr _content;
    std::shared_ptr<ScrollBar> _bar;
    double _position = 0;
    /// In units per frame.
    double _speed = 0;
    double _positionAtLastFrame = 0;
    Grip _grip = Grip::None;
    double _gripY = 0;
    double _positionAtGrip = 0;
};

} // namespace platform
