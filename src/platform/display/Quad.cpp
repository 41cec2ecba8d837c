/*
 * Paints the stored area in the stored colour with a single fill and changes nothing in the
 * object.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace platform {

Quad::Quad(double width, double height, Color color) : _area{0, 0, width, height}, _color(color) {}

void Quad::draw(Painter& painter) const {
    painter.fillRect(_area, _color);
}

} // namespace platform
