#pragma once

#include "platform/display/Image.h"

namespace platform {
class RenderTexture;
class Shape;
} // namespace platform

namespace minigames {

/// The dim that a tutorial lays over the screen, with holes in it. Touches pass through; it is hidden at first.
class TutorialMask : public platform::Image {
public:
    TutorialMask(double width, double height);

    /// Whatever is filled in here, in stage coordinates, is cut out by the next show().
    platform::Shape& holes() const { return *_holes; }
    /// Leaves no holes and nothing dimmed.
    void clear();
    void show();

private:
    std::shared_ptr<platform::RenderTexture> _dim;
    std::shared_ptr<platform::Shape> _holes;
};

} // namespace minigames
