/*
 * Takes two picks in a row and exchanges the blocks of the two cells. parsePointed serves both
 * picks, and _firstPick tells it which one has come in. Two holds on the turn are outstanding at
 * the exchange, and validateBoard gives them back once the slide is over.
 */
#include "minigames/common/actions/powerups/ActionFreeSwap.h"

#include "minigames/LevelTools.h"
#include "minigames/match3/Match3.h"

using namespace platform;

namespace minigames {
namespace {

constexpr double EXCHANGE_SECONDS = 0.1;

void slide(const BlockPtr& block, const Node& destination) {
    levelClock().tween(block, EXCHANGE_SECONDS).moveTo(destination.position().x, destination.position().y);
}

} // namespace

void ActionFreeSwap::clean() {
    PowerUpAction::clean();
    const Node* picked = std::exchange(_firstPick, nullptr);
    if (!picked)
        return;
    if (picked->block())
        picked->block()->unSelect();
    releaseTurn();
}

void ActionFreeSwap::startPicking() {
    PickerOptions options = withPointer();
    options.alreadyPicked = _firstPick;
    openPicker(std::move(options));
}

void ActionFreeSwap::parsePointed(Node& node) {
    // Picking the first cell again gives back one hold and starts over with that cell, so repeated
    // picks do not pile up holds.
    if (&node == _firstPick) {
        releaseTurn();
        node.block()->unSelect();
    }
    node.block()->select();

    if (_firstPick && _firstPick != &node)
        return exchange(*std::exchange(_firstPick, nullptr), node);
    _firstPick = &node;
    startPicking();
}

void ActionFreeSwap::exchange(Node& first, Node& second) {
    unlockButtons();
    markAsUsed();
    playLevelSound("bannerUse_01");

    hub().displayManager().disableDisplay();
    // The slides are set up before swapBlocks, while each node still names the block that has to
    // leave it.
    slide(first.block(), second);
    slide(second.block(), first);
    levelClock().delayCall(EXCHANGE_SECONDS, this, &ActionFreeSwap::validateBoard);

    hub().logicManager().swapBlocks({first.block(), second.block()});
    first.setLocked(false);
    second.setLocked(false);
}

void ActionFreeSwap::validateBoard() {
    const bool settled = engine().boardFullNoGroups();
    // The search for groups starts while both holds still stand.
    if (!settled)
        hub().refillLogic().findGroupsAfterRefill();
    hub().displayManager().enableDisplay();
    releaseTurn(2);
    // No cascade follows to look for moves, and the exchange may have taken away the last one.
    if (settled)
        engine().validateAfterLastAnimation();
}

} // namespace minigames
