#pragma once

#include "platform/display/ParticleConfig.h"
#include "platform/display/Sprite.h"

namespace minigames {

/// A shower of stars, told by how it differs from the puff of a vanishing block.
struct StarBurst {
    std::string_view texture = "texStarC";
    int countFactor = 1;
    double speedFactor = 1;
    double lifespan = 0;
    double startSize = 0;
    platform::Varied<double> finishSize;
    platform::Point gravity = {};
    /// Each star ends in a tint of its own.
    bool colourful = true;

    /// Emits for that long on the level's clock, and then clears itself away.
    void play(platform::Sprite& layer, platform::Point position, double seconds) const;
};

} // namespace minigames
