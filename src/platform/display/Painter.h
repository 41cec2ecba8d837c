#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/Color.h"

namespace platform {

class DisplayObject;
class Texture;

/// Walks the display tree and fills a batched draw list. Rectangles are in the space of the object being drawn.
class Painter {
public:
    /// Draws an object, with its own transform, alpha, blend mode and filter, inside the one being drawn.
    void drawChild(const DisplayObject& child);

    void fillRect(const Rect& area, Color color, double alpha = 1);
    /// Stretches a texture, frame included, over the area.
    void drawTexture(const Texture& texture, const Rect& area, Color tint = WHITE, double alpha = 1);
};

} // namespace platform
