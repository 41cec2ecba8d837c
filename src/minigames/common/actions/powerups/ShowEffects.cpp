/*
 * Builds the short effects that the power-ups play, as bursts, tweens and clips for the level's
 * clock. A clip comes from centredClip() and goes through discardClip(); in between, the caller
 * decides when it starts by adding it to the clock.
 */
#include "minigames/common/actions/powerups/ShowEffects.h"

#include "minigames/LevelTools.h"
#include "minigames/common/effects/StarBurst.h"
#include "minigames/match3/Block.h"
#include "minigames/match3/utils/LevelClock.h"
#include "zun/config/SceneNames.h"
#include "zun/manager/GlobalAssetManager.h"

using namespace platform;

namespace minigames::ShowEffects {
namespace {

constexpr StarBurst BIG{.countFactor = 15, .speedFactor = 2, .lifespan = 0.2, .startSize = 20, .finishSize = {40, 20}};
constexpr StarBurst SMALL{
    .countFactor = 8, .speedFactor = 0.8, .lifespan = 0.1, .startSize = 20, .finishSize = {30, 10}, .colourful = false};
constexpr double BUBBLE_SECONDS = 0.2;

} // namespace

void bigBurst(Sprite& layer, Point position) {
    BIG.play(layer, position, BIG.lifespan);
}

void smallBurst(Sprite& layer, Point position, double delay) {
    // The layer is held by reference, so it must outlive the delay unless the call is withdrawn
    // first.
    levelClock().delayCall(delay, &layer, [&layer, position] { SMALL.play(layer, position, SMALL.lifespan); });
}

void bubble(Sprite& layer, Point position, double delay, std::function<void()> then) {
    const ImagePtr picture = centredImage("buble", position);
    // At scale 0 the bubble is on the layer but unseen until the delay has passed.
    picture->setScale(0);
    layer.addChild(picture);
    const auto pop = [image = picture.get(), then = std::move(then)] {
        // The bubble goes first, so the follow-up finds the layer without it.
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
