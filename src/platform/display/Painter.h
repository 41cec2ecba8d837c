#pragma once

#include "platform/display/Color.h"
#include "platform/display/DrawList.h"

#include <span>

namespace platform {

class DisplayObject;

/// Walks the display tree and fills a batched draw list. Rectangles are in the space of the object being drawn.
class Painter {
public:
    /// The transform leads to the list's own space, where whatever misses the view is left out.
    explicit Painter(DrawList& list, const Matrix& transform = {}, std::optional<Rect> view = std::nullopt);

    /// Draws an object, with its own transform, alpha, blend mode and filter, inside the one being drawn.
    void drawChild(const DisplayObject& child);
    /// Cuts off what the object being drawn paints from here on.
    void clipTo(const Rect& area);

    void fillRect(const Rect& area, Color color, double alpha = 1);
    /// Fills a convex outline and smooths its edge.
    void fillConvex(std::span<const Point> outline, Color color, double alpha = 1);
    /// Stretches a texture, frame included, over the area.
    void drawTexture(const Texture& texture, const Rect& area, Color tint = WHITE, double alpha = 1);
    /// As drawTexture(), with the area placed by a transform of its own and a tint that is already premultiplied.
    void drawPlaced(const Texture& texture, const Rect& area, const Matrix& placement, const Rgba& tint);
    /// Draws what another painter has recorded.
    void replay(const DrawList& recording);

private:
    struct Context {
        Matrix transform;
        double alpha = 1;
        bool adds = false;
        std::optional<Rect> view;
        DrawList::State state;
    };

    void applyFilter(const ColorMatrix& filter);
    void replayQuad(DrawList::Corners corners, const DrawList::Batch& batch);
    void addTexture(const Texture& texture, const Rect& area, const Matrix& transform, const Rgba& tint);
    void addRect(const Rect& area, const Matrix& transform, const Rgba& color, const TextureSheetPtr& sheet,
                 const Rect& sheetArea);
    bool inView(const Rect& bounds) const;
    std::array<std::uint8_t, 4> vertexColor(const Rgba& premultiplied) const;

    DrawList& _list;
    Context _context;
};

} // namespace platform
