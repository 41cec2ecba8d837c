#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace platform {

void DisplayObject::centerPivot() {
    _pivot = localBounds().centre();
}

double DisplayObject::width() const {
    return bounds().width;
}

double DisplayObject::height() const {
    return bounds().height;
}

void DisplayObject::setWidth(double width) {
    const double natural = localBounds().width;
    _scale.x = natural > 0 ? width / natural : 1;
}

void DisplayObject::setHeight(double height) {
    const double natural = localBounds().height;
    _scale.y = natural > 0 ? height / natural : 1;
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setAlpha(double alpha) {
    _alpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* root = this;
    while (root->_parent)
        root = root->_parent;
    Stage* stage = Singletons::find<Stage>();
    return root == stage ? stage : nullptr;
}

void DisplayObject::setPosition(Point position) {
    _position = position;
    onMoved();
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent)
        _parent->removeChild(this, dispose);
    else if (dispose)
        this->dispose();
}

Matrix DisplayObject::transform() const {
    Matrix matrix{_scale.x, 0, 0, _scale.y};
    if (_rotation != 0) {
        const double cos = std::cos(_rotation);
        const double sin = std::sin(_rotation);
        matrix = {_scale.x * cos, _scale.x * sin, -_scale.y * sin, _scale.y * cos};
    }
    const Point origin = _position - matrix.apply(_pivot);
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Point DisplayObject::localToGlobal(Point point) const {
    return globalTransform().apply(point);
}

Point DisplayObject::globalToLocal(Point point) const {
    const auto inverse = globalTransform().inverted();
    return inverse ? inverse->apply(point) : Point{};
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
    Matrix upwards;
    const DisplayObject* reached = this;
    for (; reached && reached != space; reached = reached->_parent)
        upwards = upwards.then(reached->transform());
    if (reached == space)
        return upwards.apply(localBounds());
    const auto downwards = space->globalTransform().inverted();
    return downwards ? upwards.then(*downwards).apply(localBounds()) : Rect{};
}

Rect DisplayObject::bounds() const {
    return transform().apply(localBounds());
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return _visible && _touchable && localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::dispose() {
    removeAllListeners();
}

double DisplayObject::property(Property property) const {
    switch (property) {
    case Property::X:
        return x();
    case Property::Y:
        return y();
    case Property::ScaleX:
        return scaleX();
    case Property::ScaleY:
        return scaleY();
    case Property::PivotX:
        return pivotX();
    case Property::PivotY:
        return pivotY();
    case Property::Rotation:
        return rotation();
    case Property::Alpha:
        return alpha();
    case Property::Width:
        return width();
    case Property::Height:
        return height();
    }
    return 0;
}

void DisplayObject::setProperty(Property property, double value) {
    switch (property) {
    case Property::X:
        return setX(value);
    case Property::Y:
        return setY(value);
    case Property::ScaleX:
        return setScaleX(value);
    case Property::ScaleY:
        return setScaleY(value);
    case Property::PivotX:
        return setPivotX(value);
    case Property::PivotY:
        return setPivotY(value);
    case Property::Rotation:
        return setRotation(value);
    case Property::Alpha:
        return setAlpha(value);
    case Property::Width:
        return setWidth(value);
    case Property::Height:
        return setHeight(value);
    }
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return _parent;
}

Matrix DisplayObject::globalTransform() const {
    return _parent ? transform().then(_parent->globalTransform()) : transform();
}

void DisplayObject::announceStageChange() {
    const bool onStage = stage() != nullptr;
    if (std::exchange(_announcedOnStage, onStage) != onStage)
        dispatch(onStage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE);
}

} // namespace platform
