#pragma once

#include "platform/display/Quad.h"

namespace platform {

/// An unseen rectangle that takes the touches for its parent. A host with a mouse shows the hand pointer over it.
class HitArea : public Quad {
public:
    HitArea(double width, double height) : Quad(width, height) { setAlpha(0); }
};

} // namespace platform
