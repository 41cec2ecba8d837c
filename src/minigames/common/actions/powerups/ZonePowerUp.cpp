/*
 * Turns a pick into a list of targets and starts the subclass's show. A pick from the picker comes
 * to parsePointed(), a remote one through the bus to onRemoteNodePointedHandler(), and both meet
 * in aimAt(). A pick, an unlock or the end of the turn can stop the waiting, sometimes two of them
 * in a row, so stopPicking() has to bear being called again.
 */
#include "minigames/common/actions/powerups/ZonePowerUp.h"

#include "minigames/BattleManager.h"
#include "minigames/MinigameManager.h"
#include "minigames/SoundProxy.h"
#include "minigames/common/Targeting.h"
#include "minigames/events/GameplayEvent.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/animations/AnimationEvent.h"
#include "minigames/match3/utils/Lists.h"
#include "minigames/match3/utils/Match3VectorFilters.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "utils/Debug.h"
#include "zun/event/GameEventDispatcher.h"

using namespace platform;

namespace minigames {
namespace {

zun::GameEventDispatcher& bus() {
    return zun::GameEventDispatcher::instance();
}

} // namespace

void ZonePowerUp::startPicking() {
    bus().dispatch(AnimationEvent::PAUSE_HINT);
    const Player& player = *targetMinigame().playerManager().currentPlayer();
    // Neither the local user nor an AI steers this player, so the pick must come from the bus; no
    // picker opens and nothing is counted.
    if (!player.userControlled && !player.AIController())
        return bus().addListener(GameplayEvent::REMOTE_NODE_POINTED, this, &ZonePowerUp::onRemoteNodePointedHandler);

    bus().addListener(BattleManager::TURN_CHANGE, this, &ZonePowerUp::onTurnTimeUpHandler);
    // The flag pairs one increment with one decrement, however often picking starts or stops.
    if (!std::exchange(_counted, true))
        ++NodePointer::inProgress();
    openPicker(withPointer(highlight()));
}

void ZonePowerUp::stopPicking() {
    if (std::exchange(_counted, false))
        --NodePointer::inProgress();
    closePicker();
}

void ZonePowerUp::clean() {
    stopPicking();
    PowerUpAction::clean();
    bus().dispatch(AnimationEvent::RESUME_HINT);
}

void ZonePowerUp::onTurnTimeUpHandler() {
    // The unlock listener stays, so clean() can still run afterwards.
    bus().removeListeners(BattleManager::TURN_CHANGE, this);
    stopPicking();
}

void ZonePowerUp::parsePointed(Node& node) {
    stopPicking();
    bus().dispatch(GameplayEvent::NODE_POINTED, Value::map({{"nodeId", node.id()}}));
    aimAt(node);
}

void ZonePowerUp::onRemoteNodePointedHandler(const Value& nodeId) {
    const NodeList& nodes = hub().nodesList;
    const auto found =
        std::ranges::find(nodes, nodeId.toNumber(), [](const Node* node) -> double { return node->id(); });
    // An unknown node leaves the action waiting: the listener stays and no hold is taken.
    if (nodeId.isNothing() || found == nodes.end())
        return;
    // This pick came through no picker, whose hold the end of the use releases all the same.
    holdTurn();
    aimAt(**found);
}

void ZonePowerUp::logRemoteNode(const Value& nodeId) {
    utils::Debug::log("Remote Node: " + nodeId.toText());
}

void ZonePowerUp::aimAt(Node& node) {
    // Comes back as clean() on this object, which drops its bus listeners, so a second remote pick
    // is not heard during the show.
    unlockButtons();
    if (!params()["sound"].isNothing())
        targetMinigame().soundProxy().playSoundByName(params()["sound"].toText());

    _pickedNode = &node;
    _pickedBlock = node.block();
    // A cell without a block gives no targets, yet the show still starts, since its end releases
    // the turn.
    _targets =
        _pickedBlock ? filtered(blocksOfZone(node), Match3VectorFilters::areDestroyableBlockFilter) : BlockList();
    startShow();
}

void ZonePowerUp::staggerTargets() const {
    for (const BlockPtr& target : _targets)
        target->setDestroyDelay(Targeting::spreadDelay(*_pickedBlock, *target));
}

void ZonePowerUp::playDestructionSound() const {
    targetMinigame().soundProxy().playSound(SoundProxy::ROW_DESTROY);
}

} // namespace minigames
