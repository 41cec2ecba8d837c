/*
 * Gives a quad its texture's own size and, when drawn, hands the texture, the local bounds and the
 * tint to the Painter.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

namespace platform {

Image::Image(TexturePtr texture) : Quad(0, 0), _texture(std::move(texture)) {
    readjustSize();
}

void Image::readjustSize() {
    if (_texture)
        setArea(_texture->width(), _texture->height());
}

void Image::draw(Painter& painter) const {
    if (_texture)
        painter.drawTexture(*_texture, localBounds(), color());
}

} // namespace platform
