#include "minigames/common/actions/powerups/ShowEffects.h"

#include "minigames/LevelTools.h"
#include "minigames/match3/Block.h"
#include "minigames/match3/utils/LevelClock.h"
#include "zun/config/PexConfigs.h"
#include "zun/config/SceneNames.h"
#include "zun/manager/GlobalAssetManager.h"

using namespace platform;

namespace minigames::ShowEffects {
namespace {

/// How a burst differs from the preset that it is made of.
struct Burst {
    /// Of the emission, and of each star.
    double seconds;
    int countFactor;
    double speedFactor;
    Varied<double> finishSize;
    Rgba finishColorSpread;
};

/// The preset adds light, so its stars shine without any alpha.
constexpr Rgba STAR_COLOR{1, 1, 1, 0};
constexpr double STAR_START_SIZE = 20;
constexpr Burst BIG{0.2, 15, 2, {40, 20}, STAR_COLOR};
constexpr Burst SMALL{0.1, 8, 0.8, {30, 10}, {}};
constexpr double BUBBLE_SECONDS = 0.2;

void play(const Burst& burst, Sprite& layer, Point position) {
    ParticleConfig config = zun::PexConfigs::GEM_EXPLOSION;
    config.maxParticles *= burst.countFactor;
    config.lifespan.base = burst.seconds;
    config.speed.base *= burst.speedFactor;
    config.gravity = {};
    config.startSize.base = STAR_START_SIZE;
    config.finishSize = burst.finishSize;
    config.startColor.base = STAR_COLOR;
    config.finishColor = {STAR_COLOR, burst.finishColorSpread};
    playBurst(layer, config, "texStarC", position, burst.seconds);
}

} // namespace

void bigBurst(Sprite& layer, Point position) {
    play(BIG, layer, position);
}

void smallBurst(Sprite& layer, Point position, double delay) {
    levelClock().delayCall(delay, &layer, [&layer, position] { play(SMALL, layer, position); });
}

void bubble(Sprite& layer, Point position, double delay, std::function<void()> then) {
    const ImagePtr picture = centredImage("buble", position);
    picture->setScale(0);
    layer.addChild(picture);
    const auto pop = [image = picture.get(), then = std::move(then)] {
        image->removeFromParent(true);
        if (then)
            then();
    };
    levelClock().tween(picture, BUBBLE_SECONDS).delay(delay).scaleTo(1).onComplete(picture.get(), pop);
}

void shrinkPicture(const Block& block, double seconds, double delay) {
    if (block.armorLevel() == 0 && block.graphic())
        levelClock().tween(block.graphic(), seconds).delay(delay).scaleTo(0);
}

ClipPtr centredClip(std::string_view prefix) {
    auto clip =
        create<MovieClip>(zun::GlobalAssetManager::instance().getTextures(prefix, zun::SceneNames::MINIGAME_SCENE));
    clip->centerPivot();
    return clip;
}

void discardClip(const ClipPtr& clip) {
    levelClock().remove(clip.get());
    clip->removeFromParent(true);
}

} // namespace minigames::ShowEffects
