#pragma once

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayObject.h"

namespace minigames {

/// Lights the picture of an activated link or area from within.
inline void makeGlow(platform::DisplayObject& graphic) {
    constexpr double BRIGHTNESS = 0.3;
    const auto glow = std::make_shared<platform::ColorMatrixFilter>();
    glow->adjustBrightness(BRIGHTNESS);
    graphic.setFilter(glow);
}

} // namespace minigames
