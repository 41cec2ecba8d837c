#pragma once

#include "platform/display/Sprite.h"

namespace zun {

/// The bouncing arrow that marks the furthest open level on the map.
class LevelPointer : public virtual platform::Object {
public:
    explicit LevelPointer(platform::SpritePtr pointerGraphics);

    /// Goes to the plate whose corner is at that position, and bounces there.
    void moveToNextLevel(platform::Point plate, bool animate = true);
    void startArrowAnim();
    void stopArrowAnim();
    void clean();

private:
    void standStill();

    platform::SpritePtr _pointerGraphics;
    platform::DisplayObjectPtr _arrow;
};

} // namespace zun
