/*
 * Marks a suggested swap once the player has had some time without a reset, and repeats it until
 * something cancels it. Four game events steer this through two flags, one for whether hints are
 * wanted and one for a pause, and each event drops the pending call and the found move together.
 * Clean has to run at the end, since it takes the listeners off the bus.
 */
#include "minigames/common/actions/HintAction.h"

#include "minigames/MinigameManager.h"
#include "minigames/common/SpecialNames.h"
#include "minigames/consts/AbilityNames.h"
#include "minigames/match3/Block.h"
#include "minigames/match3/animations/AnimationEvent.h"
#include "minigames/players/MoveChooser.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "platform/core/FrameLoop.h"
#include "utils/Debug.h"
#include "zun/event/GameEventDispatcher.h"

#include <fmt/format.h>

namespace minigames {

using namespace platform;

namespace {

constexpr double BASE_DELAY = 4;
constexpr double SHORT_DELAY = 2.5;

} // namespace

void HintAction::execute(const Value& params) {
    _player = params["target"].object<Player>().get();
    const auto owner = params["owner"].object<Player>();
    // For an aura whose owner is not on the right side, the hints go to the owner and the first
    // countdown starts at once; otherwise it waits for an event.
    if (params["useType"].textOr() == UseTypeNames::AURA && owner && !owner->rightSidePlayer) {
        _player = owner.get();
        onReset();
    }
    auto& bus = zun::GameEventDispatcher::instance();
    bus.addListener(AnimationEvent::RESET_HINT, this, &HintAction::onReset);
    bus.addListener(AnimationEvent::REMOVE_HINT, this, &HintAction::onRemove);
    bus.addListener(AnimationEvent::PAUSE_HINT, this, &HintAction::onPause);
    bus.addListener(AnimationEvent::RESUME_HINT, this, &HintAction::onResume);
}

void HintAction::clean() {
    zun::GameEventDispatcher::instance().removeListeners(this);
    cancel();
}

void HintAction::onReset() {
    // Set even during a pause, so that the resume knows to start the countdown.
    _hintOn = true;
    cancel();
    if (!_paused)
        rootClock().delayCall(BASE_DELAY, this, &HintAction::showHint);
}

void HintAction::onRemove() {
    _hintOn = false;
    cancel();
}

void HintAction::onPause() {
    _paused = true;
    cancel();
}

void HintAction::onResume() {
    _paused = false;
    if (_hintOn)
        onReset();
}

void HintAction::cancel() {
    rootClock().removeCallsOf(this);
    _result.reset();
}

void HintAction::showHint() {
    // Leaving here schedules no further call, so hints stay off until the next reset or resume.
    if (!_player || targetMinigame().playerManager().currentPlayer() != _player)
        return;
    if (!_result)
        _result = findMove();
    if (!_result)
        return;
    _result->swapPairA->addHint();
    _result->swapPairB->addHint();
    // The found move is kept between these calls, so the same pair is marked at 4, 6.5 and 9 s
    // after the reset.
    rootClock().delayCall(SHORT_DELAY, this, &HintAction::showHint);
}

std::optional<Swap> HintAction::findMove() const {
    MoveChooser moves(engine());
    moves.rankByBiggestGroup();

    std::optional<Swap> move;
    const auto settleOn = [&move](std::string_view step, std::optional<Swap> found) {
        move = std::move(found);
        if (move)
            utils::Debug::log(fmt::format("hint a {}", step));
        return move.has_value();
    };
    // The chain stops at the first hit and runs no later search, so its order is the ranking: a
    // swap with an amplifier goes before a match of five.
    const bool found =
        settleOn("swap amplifier", moves.swapWith(SwapValues::AMPLIFIER)) ||
        settleOn("swap powerBlock|powerBlock", moves.swapOf(SwapValues::POWER_BLOCK, SwapValues::POWER_BLOCK)) ||
        settleOn("match powerBlock", moves.matchThatDetonates()) || settleOn("match 5", moves.matchOfAtLeast(5)) ||
        settleOn("match 4", moves.matchOfAtLeast(4)) || settleOn("match charge", moves.matchThatCharges(*_player));
    if (!found)
        settleOn("match ANY", moves.randomMatch());
    return move;
}

} // namespace minigames
