/*
 * Plays a particle burst from a copy of the gem explosion preset, which itself stays unchanged.
 */
#include "minigames/common/effects/StarBurst.h"

#include "minigames/LevelTools.h"
#include "zun/config/PexConfigs.h"

using namespace platform;

namespace minigames {

void StarBurst::play(Sprite& layer, Point position, double seconds) const {
    ParticleConfig config = zun::PexConfigs::GEM_EXPLOSION;
    // Count and speed scale the preset, while lifespan, sizes and gravity replace its values, so a
    // lifespan left at 0 is passed on as 0.
    config.maxParticles *= countFactor;
    config.speed.base *= speedFactor;
    config.lifespan.base = lifespan;
    config.startSize.base = startSize;
    config.finishSize = finishSize;
    config.gravity = gravity;
    config.startColor.base = Rgba::fromRgb(WHITE);
    config.finishColor = {Rgba::fromRgb(WHITE), colourful ? Rgba::fromRgb(WHITE, 0) : Rgba{}};
    playBurst(layer, config, texture, position, seconds);
}

} // namespace minigames
