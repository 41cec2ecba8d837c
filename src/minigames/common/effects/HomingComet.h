#pragma once

#include "platform/display/ParticleSystem.h"
#include "utils/SmoothCurve.h"

namespace minigames {

/// A comet that zig-zags to its target, thinning as it nears it. It removes itself when its tail has died out.
class HomingComet : public platform::ParticleSystem {
public:
    HomingComet(platform::Point start, platform::Point target, platform::Color color);

    /// Nothing shows before the delay is over.
    void launch(double seconds, double delay);

private:
    /// A random track that crosses the base curve again and again.
    static utils::SmoothCurve buildSubTrack(const utils::SmoothCurve& base);
    void moveAlongTrack(double progress);

    utils::SmoothCurve _track;
};

} // namespace minigames
