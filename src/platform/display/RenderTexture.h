#pragma once

#include "platform/display/Texture.h"

#include <initializer_list>

namespace platform {

class DisplayObject;

/// A texture that shows display objects as they looked when they were drawn into it; transparent at first.
/// An object whose blend mode is Erase cuts its shape out of what was drawn before it.
class RenderTexture : public Texture {
public:
    /// Has as many pixels to the unit as the stage has now.
    RenderTexture(double width, double height);

    /// Replaces the picture with these objects, the first lowest. They need not be on the stage.
    void draw(std::initializer_list<const DisplayObject*> objects);
    void clear() { draw({}); }
};

} // namespace platform
