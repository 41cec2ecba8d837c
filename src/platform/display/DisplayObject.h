#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"
#include "platform/core/Tween.h"

namespace platform {

class ColorMatrixFilter;
class Painter;
class Sprite;
class Stage;

enum class BlendMode { Inherit, Normal, Add, Erase };

/// A node of the display tree. Parents own their children; make one with create() or Sprite::add().
class DisplayObject : public EventDispatcher, public Tweenable {
public:
    /// The two alternate strictly, and each is sent once the tree has changed: on removal stage() is already null.
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";

    const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(Point position);

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { _scale.x = scale; }
    void setScaleY(double scale) { _scale.y = scale; }
    void setScale(double scale) { _scale = {scale, scale}; }

    double pivotX() const { return _pivot.x; }
    double pivotY() const { return _pivot.y; }
    void setPivotX(double x) { _pivot.x = x; }
    void setPivotY(double y) { _pivot.y = y; }
    void setPivot(double x, double y) { _pivot = {x, y}; }
    /// Puts the pivot in the middle of the object's own bounds.
    void centerPivot();

    /// Clockwise, in radians.
    double rotation() const { return _rotation; }
    void setRotation(double radians) { _rotation = radians; }

    /// The size in the parent. Setting it scales the object; texts and UI controls set their box instead.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    double alpha() const { return _alpha; }
    /// Clamped to 0 to 1. An object of alpha 0 still takes touches.
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }
    /// Recolours the object and everything in it.
    const std::shared_ptr<ColorMatrixFilter>& filter() const { return _filter; }
    void setFilter(std::shared_ptr<ColorMatrixFilter> filter) { _filter = std::move(filter); }

    Sprite* parent() const { return _parent; }
    /// Null while the object is not on the stage.
    Stage* stage() const;
    void removeFromParent(bool dispose = false);

    /// From the object's own space to its parent's.
    Matrix transform() const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;
    /// The bounds in the object's own space.
    virtual Rect localBounds() const = 0;
    /// The bounds in the space of any other object of the same tree; null stands for the stage.
    Rect boundsIn(const DisplayObject* space) const;
    /// The bounds in the parent.
    Rect bounds() const;

    /// The topmost visible, touchable object at a point of the object's own space, or null.
    virtual DisplayObject* hitTest(Point point);

    /// Drops the listeners, and those of all descendants. May be called twice; frees nothing before the frame ends.
    virtual void dispose();

    /// Draws the object in its own space; the painter already carries its transform, alpha, blend mode and filter.
    virtual void draw(Painter& painter) const = 0;

    double property(Property property) const override;
    void setProperty(Property property, double value) override;

protected:
    EventDispatcher* bubbleParent() const override;
    /// Runs after the position was set.
    virtual void onMoved() {}

private:
    friend class Sprite;

    Matrix globalTransform() const;
    void announceStageChange();

    std::string _name;
    Point _position;
    Point _scale{1, 1};
    Point _pivot;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _announcedOnStage = false;
    BlendMode _blendMode = BlendMode::Inherit;
    std::shared_ptr<ColorMatrixFilter> _filter;
    /// Cleared by the parent when it lets go or dies.
    Sprite* _parent = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace platform
