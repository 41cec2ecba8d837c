/*
 * Plays the show of fans over the targets that ZonePowerUp has collected, then asks for their
 * destruction. Control enters at startShow(), passes through showMexicanWave() when there are
 * targets, and comes back from the level's clock in destroyBlocks(), which hands over to
 * destroyPointed(). The turn stays held until that last step, so the path has to reach it even
 * with no targets.
 */
#include "minigames/common/actions/powerups/DestroyRow.h"

#include "minigames/LevelTools.h"
#include "minigames/MinigameManager.h"
#include "minigames/common/Targeting.h"
#include "minigames/common/effects/EffectsController.h"
#include "minigames/match3/Match3.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "utils/Debug.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace minigames {
namespace {

/// From one fan to the next, both as they arrive and as they jump.
constexpr double FAN_STEP_SECONDS = 0.06;
/// The wave lasts two of these for each fan, and one more.
constexpr double WAVE_BEAT_SECONDS = 0.11;
constexpr double FAN_FRAMES_PER_SECOND = 10;
constexpr double FAN_SINK = 6;

double stageXOf(const BlockPtr& block) {
    return block->parentNode()->globalPosition().x;
}

} // namespace

void DestroyRow::execute(const Value& params) {
    const Player& player = *targetMinigame().playerManager().currentPlayer();
    utils::Debug::log(fmt::format("Destroy Row, userControlled: {}", player.userControlled));
    ZonePowerUp::execute(params);
}

BlockList DestroyRow::blocksOfZone(Node& picked) const {
    return hub().logicManager().getLine(picked.block(), 0, false);
}

void DestroyRow::onRemoteNodePointedHandler(const Value& nodeId) {
    logRemoteNode(nodeId);
    ZonePowerUp::onRemoteNodePointedHandler(nodeId);
}

void DestroyRow::startShow() {
    // A second hold on top of the pick's own, which is why destroyPointed() releases two.
    holdTurn();
    staggerTargets();
    // showMexicanWave() relies on this order: it takes the front target as the leftmost and gives
    // the fans their places by index.
    std::ranges::stable_sort(_targets, {}, stageXOf);
    if (!_targets.empty())
        showMexicanWave();
    const double beats = 2 * static_cast<double>(_targets.size()) + 1;
    // With 8 targets this is 0.11 * 17 = 1.87 seconds, while the last fan starts its jump at 0.96;
    // with none it is a single beat of 0.11.
    levelClock().delayCall(WAVE_BEAT_SECONDS * beats, this, &DestroyRow::destroyBlocks);
}

void DestroyRow::showMexicanWave() {
    playLevelSound("mexicanWave_01");
    playLevelSound("crowdCheer_03");

    const Block& leftmost = *_targets.front();
    const double width = leftmost.graphic()->width();
    const Point entrance = leftmost.parentNode()->globalPosition() - Point{width, std::trunc(width / 2) - FAN_SINK};
    const int count = static_cast<int>(_targets.size());

    for (int place = 1; place <= count; ++place) {
        const auto fan = _fans.emplace_back(ShowEffects::centredClip("mexican_wave_"));
        fan->setFramesPerSecond(FAN_FRAMES_PER_SECOND);
        fan->setLoop(false);
        fan->setPosition(entrance);
        topLayer().addChild(fan);
        levelClock().tween(fan, FAN_STEP_SECONDS * place).to(Property::X, stageXOf(_targets[place - 1]));
        // A clip stands still until the clock has it. Of 8 fans the last arrives at 0.48 seconds
        // and the first jumps at 0.54.
        levelClock().delayCall(FAN_STEP_SECONDS * (count + place), this, [fan] { levelClock().add(fan); });
    }
}

void DestroyRow::destroyBlocks() {
    std::ranges::for_each(std::exchange(_fans, {}), ShowEffects::discardClip);
    destroyPointed();
}

void DestroyRow::destroyPointed() {
    markAsUsed();
    // Targets exist only if the pick had a block, so _pickedBlock is not null in here.
    if (!_targets.empty()) {
        for (const Point direction : {Direction::RIGHT, Direction::LEFT})
            targetMinigame().effectsController().addDestroyLineEffect(_pickedBlock->globalCoordinates(), direction,
                                                                      _pickedBlock->destroyDelay());
        playDestructionSound();
        requestDestruction(_targets);
    }
    releaseTurn(2);
}

} // namespace minigames
