#pragma once

#include "platform/ui/LayoutItem.h"
#include "platform/ui/Scale9Image.h"

namespace zun {

/// A nine-slice image that an anchor layout can place.
class Scale9ToolImage : public platform::Scale9Image, public platform::LayoutItem {
public:
    using Scale9Image::Scale9Image;
};

/// A tiled image that an anchor layout can place.
class TiledLayoutedImage : public platform::TiledImage, public platform::LayoutItem {
public:
    using TiledImage::TiledImage;
};

} // namespace zun
