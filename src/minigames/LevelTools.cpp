/*
 * Helpers that fetch a sound or a texture from the game's shared stores and put it to use in a
 * level. playBurst builds on addEmitter, which joins the emitter to both the layer and the level's
 * clock.
 */
#include "minigames/LevelTools.h"

#include "zun/config/SceneNames.h"
#include "zun/manager/GameSounds.h"
#include "zun/manager/GlobalAssetManager.h"

using namespace platform;

namespace minigames {

void playLevelSound(std::string_view name) {
    zun::GameSounds::effects(zun::SceneNames::MINIGAME_SCENE).play(name);
}

ImagePtr centredImage(std::string_view textureName, Point position) {
    auto image = create<Image>(zun::GlobalAssetManager::instance().getTexture(textureName));
    image->centerPivot();
    image->setPosition(position);
    return image;
}

ParticleSystemPtr addEmitter(Sprite& layer, const ParticleConfig& config, std::string_view textureName) {
    auto emitter = layer.add<ParticleSystem>(config, zun::GlobalAssetManager::instance().getTexture(textureName));
    levelClock().add(emitter);
    return emitter;
}

ParticleSystemPtr playBurst(Sprite& layer, const ParticleConfig& config, std::string_view textureName, Point position,
                            double seconds) {
    auto burst = addEmitter(layer, config, textureName);
    burst->setPosition(position);
    // Listening begins before the start, so the end cannot be missed. The callback holds a plain
    // pointer, because a shared one kept by the emitter's own listener would keep the emitter
    // alive.
    burst->addListener(Event::COMPLETE, burst.get(), [emitter = burst.get()] { emitter->removeFromParent(true); });
    burst->start(seconds);
    return burst;
}

} // namespace minigames
