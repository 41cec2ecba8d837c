/*
 * Keeps one area that serves both as the bounds and as what is painted, so the two agree.
 */
#pragma once

#include "platform/display/Color.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = WHITE);

    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }

    Rect localBounds() const override { return _area; }
    void draw(Painter& painter) const override;

protected:
    // The corner stays at 0, 0, so a new size moves the right and bottom edges.
    void setArea(double width, double height) { _area = {0, 0, width, height}; }

private:
    Rect _area;
    Color _color;
};

} // namespace platform
