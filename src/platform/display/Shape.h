#pragma once

#include "platform/display/Color.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// A vector drawing of filled figures and stroked paths. Its bounds are those of everything drawn.
class Shape : public DisplayObject {
public:
    void clear();

    /// The paint of the figures and paths that follow; opaque white at first.
    void setPaint(Color color, double alpha = 1);
    void setLineWidth(double width) { _lineWidth = width; }

    void fillRect(const Rect& area);
    void fillRoundRect(const Rect& area, double cornerRadius);
    void fillCircle(Point centre, double radius);

    void moveTo(Point point) { _pen = point; }
    void lineTo(Point end);
    /// A quadratic curve.
    void curveTo(Point control, Point end);

    Rect localBounds() const override { return _bounds.value_or(Rect{}); }
    void draw(Painter& painter) const override;

private:
    struct Figure {
        std::vector<Point> outline;
        Color color;
        double alpha;
    };

    void addFigure(std::vector<Point> outline);

    std::vector<Figure> _figures;
    std::optional<Rect> _bounds;
    Color _color = WHITE;
    double _paintAlpha = 1;
    double _lineWidth = 1;
    Point _pen;
};

} // namespace platform
