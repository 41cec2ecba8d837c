#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace platform {

/// A quad that shows a texture, tinted by its colour. Without a texture it draws nothing.
class Image : public Quad {
public:
    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return _texture; }
    /// The new texture is stretched over the old size until readjustSize().
    void setTexture(TexturePtr texture) { _texture = std::move(texture); }
    void readjustSize();

    void draw(Painter& painter) const override;

private:
    TexturePtr _texture;
};

using ImagePtr = std::shared_ptr<Image>;

} // namespace platform
