#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

/// A picture cut in nine round the grid, its middle cell. Its size is a box: the corners keep their size, and the other
/// cells stretch or repeat. A box too small for the corners squeezes them.
class Scale9Image : public DisplayObject {
public:
    /// The grid is in the texture's units; the texture scale is the size at which corners and tiles are drawn.
    Scale9Image(TexturePtr texture, const Rect& grid, double textureScale = 1);

    /// Repeats the cells instead of stretching them.
    void setTiled(bool tiled);

    void setWidth(double width) override;
    void setHeight(double height) override;
    Rect localBounds() const override { return _box; }
    void draw(Painter& painter) const override;

protected:
    /// Empty for a null texture, which draws nothing.
    static Rect areaOf(const TexturePtr& texture);

private:
    struct Piece {
        TexturePtr texture;
        Rect area;
    };

    void cutPieces();

    TexturePtr _texture;
    Rect _grid;
    double _textureScale;
    Rect _box;
    bool _tiled = false;
    std::vector<Piece> _pieces;
};

/// A picture cut in three along one axis; the first and the third region keep their size.
class Scale3Image : public Scale9Image {
public:
    enum class Direction { Horizontal, Vertical };

    Scale3Image(const TexturePtr& texture, double firstRegion, double secondRegion, Direction direction);

private:
    static Rect gridOf(Rect area, double firstRegion, double secondRegion, Direction direction);
};

/// A picture repeated to fill its box.
class TiledImage : public Scale9Image {
public:
    explicit TiledImage(const TexturePtr& texture, double textureScale = 1);
};

} // namespace platform
