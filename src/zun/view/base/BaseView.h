#pragma once

#include "platform/display/Sprite.h"

namespace zun {

/// The base of every screen and popup: a sprite that knows the logical screen size of the moment it was made.
class BaseView : public platform::Sprite {
public:
    BaseView();

    /// Removes and disposes every child.
    virtual void clean();
    /// A hook for a new screen size.
    virtual void layoutToScreenRatio() {}

protected:
    int _stageWidth;
    int _stageHeight;
};

} // namespace zun
