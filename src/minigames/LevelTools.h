#pragma once

#include "minigames/match3/utils/LevelClock.h"
#include "platform/display/Image.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/Sprite.h"

// What everything that performs in a level reaches for.
namespace minigames {

/// Plays one of the effects that the level's scene has registered.
void playLevelSound(std::string_view name);

/// An image with its pivot in its middle.
platform::ImagePtr centredImage(std::string_view textureName, platform::Point position = {});

/// An emitter on the layer and the level's clock, not yet started.
platform::ParticleSystemPtr addEmitter(platform::Sprite& layer, const platform::ParticleConfig& config,
                                       std::string_view textureName);

/// Emits on the layer for that long; the emitter takes itself away when its last particle has died.
platform::ParticleSystemPtr playBurst(platform::Sprite& layer, const platform::ParticleConfig& config,
                                      std::string_view textureName, platform::Point position, double seconds);

} // namespace minigames
