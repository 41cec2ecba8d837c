/*
 * Cuts a texture into regions and lays each over a part of the box. bandsOf() solves one axis at a
 * time, and cutPieces() crosses the bands of both axes into pieces. A new size or tiling mode cuts
 * anew, so draw() only paints what is ready. The three-part and the tiled image differ just in
 * their grid and settings.
 */
#include "platform/ui/Scale9Image.h"

#include "platform/display/Painter.h"

#include <algorithm>

namespace platform {
namespace {

/// Along one axis: which stretch of the texture covers which stretch of the box.
struct Band {
    double source;
    double sourceLength;
    double target;
    double targetLength;
};

// The texture's length along one axis and the place of its middle cell, in texture units.
struct Cut {
    double textureLength;
    double middleStart;
    double middleLength;
};

// A texture of 100 with its middle at 30 for 40 has two ends of 30. In a box of 200 at scale 1
// they cover 0 to 30 and 170 to 200, and the middle gets the 140 between.
std::vector<Band> bandsOf(const Cut& cut, double boxLength, double textureScale, bool tiled) {
    const double tailStart = cut.middleStart + cut.middleLength;
    const double tailLength = cut.textureLength - tailStart;
    const double ends = cut.middleStart + tailLength;
    // Ends that do not fit shrink alike: 60 in a box of 30 gives a scale of 0.5, so both meet at
    // 15 and leave no middle.
    const double endScale = ends * textureScale > boxLength && ends > 0 ? boxLength / ends : textureScale;
    const double from = cut.middleStart * endScale;
    const double to = boxLength - tailLength * endScale;

    std::vector<Band> bands{{0, cut.middleStart, 0, from}, {tailStart, tailLength, to, boxLength - to}};
    const double tile = cut.middleLength * textureScale;
    // A tile of length 0 would never move the loop on.
    if (tiled && tile > 0) {
        for (double start = from; start < to; start += tile) {
            // The last tile is cut, not squeezed: tiles of 40 over 140 leave a fourth of 20, which
            // takes only that much of the source.
            const double length = std::min(tile, to - start);
            bands.push_back({cut.middleStart, length / textureScale, start, length});
        }
    } else {
        bands.push_back({cut.middleStart, cut.middleLength, from, to - from});
    }
    std::erase_if(bands, [](const Band& band) { return band.sourceLength <= 0 || band.targetLength <= 0; });
    return bands;
}

} // namespace

Scale9Image::Scale9Image(TexturePtr texture, const Rect& grid, double textureScale)
    : _texture(std::move(texture)),
      _grid(grid),
      _textureScale(textureScale),
      _box{0, 0, areaOf(_texture).width * textureScale, areaOf(_texture).height * textureScale} {
    cutPieces();
}

void Scale9Image::setTiled(bool tiled) {
    _tiled = tiled;
    cutPieces();
}

void Scale9Image::setWidth(double width) {
    // A negative width counts as 0, which leaves no pieces.
    _box.width = std::max(0.0, width);
    cutPieces();
}

void Scale9Image::setHeight(double height) {
    _box.height = std::max(0.0, height);
    cutPieces();
}

void Scale9Image::draw(Painter& painter) const {
    for (const auto& piece : _pieces)
        painter.drawTexture(*piece.texture, piece.area);
}

Rect Scale9Image::areaOf(const TexturePtr& texture) {
    return texture ? Rect{0, 0, texture->width(), texture->height()} : Rect{};
}

void Scale9Image::cutPieces() {
    _pieces.clear();
    if (!_texture)
        return;
    const auto columns = bandsOf({_texture->width(), _grid.x, _grid.width}, _box.width, _textureScale, _tiled);
    const auto rows = bandsOf({_texture->height(), _grid.y, _grid.height}, _box.height, _textureScale, _tiled);
    for (const Band& row : rows) {
        for (const Band& column : columns) {
            _pieces.push_back({_texture->region({column.source, row.source, column.sourceLength, row.sourceLength}),
                               {column.target, row.target, column.targetLength, row.targetLength}});
        }
    }
}

Scale3Image::Scale3Image(const TexturePtr& texture, double firstRegion, double secondRegion, Direction direction)
    : Scale9Image(texture, gridOf(areaOf(texture), firstRegion, secondRegion, direction)) {}

Rect Scale3Image::gridOf(Rect area, double firstRegion, double secondRegion, Direction direction) {
    // The second region is a length, not an end. Across the direction the grid spans the whole
    // texture, so there are no ends to keep there.
    return direction == Direction::Horizontal ? Rect{firstRegion, 0, secondRegion, area.height}
                                              : Rect{0, firstRegion, area.width, secondRegion};
}

TiledImage::TiledImage(const TexturePtr& texture, double textureScale)
    : Scale9Image(texture, areaOf(texture), textureScale) {
    // The grid is the whole texture, so there are no corners and the full picture repeats.
    setTiled(true);
}

} // namespace platform
