/*
 * Pops a balloon over the picked cell, then destroys the blocks within _radius of it. execute
 * settles the radius before the base class goes on, blocksOfZone turns it into a list, and tween
 * completions lead to destroyPointed. That step marks the use and releases the turn even without a
 * target.
 */
#include "minigames/common/actions/powerups/DestroyBoardArea.h"

#include "minigames/LevelTools.h"
#include "minigames/MinigameManager.h"
#include "minigames/common/actions/powerups/ShowEffects.h"
#include "minigames/common/effects/EffectsController.h"
#include "minigames/match3/Match3.h"

using namespace platform;

namespace minigames {
namespace {

constexpr double SWELL_SECONDS = 0.15;
constexpr double SWOLLEN_SCALE = 1.3;
constexpr double POP_SECONDS = 0.08;

} // namespace

void DestroyBoardArea::execute(const Value& useParams) {
    // Set anew at each use, so that one use's radius does not carry over. A use with radius 2 gets
    // 2 whatever the description says; with neither given, it is 1.
    _radius = useParams.get("radius", params().get("radius", 1)).toInt();
    ZonePowerUp::execute(useParams);
}

BlockList DestroyBoardArea::blocksOfZone(Node& picked) const {
    BlockList blocks;
    // Cells without a block are skipped, so the list may be empty.
    for (const Node* node : hub().logicManager().getRadius(&picked, _radius))
        if (node->block())
            blocks.push_back(node->block());
    return blocks;
}

void DestroyBoardArea::showBalloonAnim() {
    _balloon = centredImage("balloon_medium", _pickedNode->globalPosition());
    _balloon->setScale(0);
    topLayer().addChild(_balloon);
    levelClock()
        .tween(_balloon, SWELL_SECONDS)
        .scaleTo(SWOLLEN_SCALE)
        .onComplete(this, &DestroyBoardArea::destroyBalloon);
}

void DestroyBoardArea::destroyBalloon() {
    playLevelSound("balloonExplode_01v2");
    levelClock().tween(_balloon, POP_SECONDS).scaleTo(0).fadeTo(0).onComplete(this, &DestroyBoardArea::destroyBlocks);
}

void DestroyBoardArea::destroyBlocks() {
    std::exchange(_balloon, nullptr)->removeFromParent(true);
    ShowEffects::bigBurst(topLayer(), _pickedNode->globalPosition());
    destroyPointed();
}

void DestroyBoardArea::destroyPointed() {
    markAsUsed();
    if (!_targets.empty()) {
        targetMinigame().effectsController().addDestroyCircleEffect(_pickedBlock->globalCoordinates(), _radius,
                                                                    _pickedBlock->destroyDelay());
        playDestructionSound();
        requestDestruction(_targets);
    }
    // Comes last, so that the destruction is requested while the turn is still held.
    releaseTurn();
}

} // namespace minigames
