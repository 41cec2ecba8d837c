/*
 * Destroys the targets that share the picked block's type, after a show timed target by target.
 * parsePointed gathers _targets once, and tween completions then lead on: one clown appears, a
 * double flies to each target, and the targets pop in order. The last target's bubble sets off
 * destroyGroup, so the blocks stay on the board and the turn stays held until then.
 */
#include "minigames/common/actions/powerups/DestroyAllBocksByType.h"

#include "minigames/LevelTools.h"
#include "minigames/common/Targeting.h"
#include "minigames/common/actions/powerups/ShowEffects.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/utils/Lists.h"

using namespace platform;

namespace minigames {
namespace {

constexpr double ENTRANCE_SECONDS = 0.2;
constexpr double FLIGHT_SECONDS = 0.4;
constexpr double CLOWN_SHRINK_SECONDS = 0.2;
constexpr double BLOCK_SHRINK_SECONDS = 0.1;

/// From one target to the next, once the clowns have landed.
constexpr double BURST_STEP_SECONDS = 0.02;
constexpr double SHRINK_STEP_SECONDS = 0.03;
constexpr double BUBBLE_STEP_SECONDS = 0.01;

} // namespace

void DestroyAllBocksByType::parsePointed(Node& node) {
    const std::string type = node.block()->type();
    unlockButtons();
    playLevelSound("clown_use_01");

    _origin = node.globalPosition();
    _targets = filtered(Targeting::targetsOn(hub().nodesList),
                        [&type](const BlockPtr& block) { return block->type() == type; });
    // With nothing to destroy, the turn is released at once and markAsUsed, which waits in
    // destroyGroup, is not reached.
    if (_targets.empty())
        releaseTurn();
    else
        createClown();
}

DisplayObjectPtr DestroyAllBocksByType::addClown() {
    const ImagePtr clown = centredImage("Clown-Costume", _origin);
    _clowns->addChild(clown);
    return clown;
}

void DestroyAllBocksByType::createClown() {
    ShowEffects::bigBurst(topLayer(), _origin);
    _clowns = topLayer().add<Sprite>();
    const DisplayObjectPtr clown = addClown();
    clown->setScale(0);
    levelClock().tween(clown, ENTRANCE_SECONDS).scaleTo(1).onComplete(this, &DestroyAllBocksByType::createClownAnims);
}

void DestroyAllBocksByType::createClownAnims() {
    _clowns->removeChildren(true);
    int place = 0;
    for (const BlockPtr& block : _targets) {
        const Target target{block, block->globalCoordinates(), ++place};
        const DisplayObjectPtr clown = addClown();
        levelClock()
            .tween(clown, FLIGHT_SECONDS)
            .moveTo(target.position.x, target.position.y)
            .onComplete(this, [this, clown, target] { destroyClown(clown, target); });
    }
}

void DestroyAllBocksByType::destroyClown(const DisplayObjectPtr& clown, const Target& target) {
    // All clowns land together, so the place alone spreads the effects. For the fifth target the
    // burst waits 0.10 seconds, the shrinking 0.15 and the bubble 0.05.
    const double shrinkDelay = SHRINK_STEP_SECONDS * target.place;
    ShowEffects::smallBurst(topLayer(), target.position, BURST_STEP_SECONDS * target.place);
    levelClock().tween(clown, CLOWN_SHRINK_SECONDS).delay(shrinkDelay).scaleTo(0);
    ShowEffects::shrinkPicture(*target.block, BLOCK_SHRINK_SECONDS, shrinkDelay);

    std::function<void()> afterBubble;
    // Only one target carries the follow-up, so the group is destroyed once. back() needs a list
    // that is not empty, which parsePointed has made sure of.
    if (target.block == _targets.back())
        afterBubble = guarded(this, &DestroyAllBocksByType::destroyGroup);
    ShowEffects::bubble(topLayer(), target.position, BUBBLE_STEP_SECONDS * target.place, std::move(afterBubble));
}

void DestroyAllBocksByType::destroyGroup() {
    markAsUsed();
    // Both members are emptied, so that the next use of this object starts without old clowns or
    // targets.
    std::exchange(_clowns, nullptr)->removeFromParent(true);
    requestDestruction(std::exchange(_targets, {}));
    releaseTurn();
}

} // namespace minigames
