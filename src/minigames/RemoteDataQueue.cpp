/*
 * Replays the other side's records on the local board, strictly by their order number. Records
 * wait on the stack until their number is due and the board is at rest. A pass runs through
 * records that leave the board alone and stops after one that may set it moving; the rest wait for
 * another call of applyRemoteData() or add(). Moves become swap requests to the engine, while
 * spells go through the players and then the referee.
 */
#include "minigames/RemoteDataQueue.h"

#include "minigames/BattleManager.h"
#include "minigames/MinigameManager.h"
#include "minigames/events/GameplayEvent.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/interfaces/ILogicManager.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "minigames/players/RemoteDataType.h"
#include "minigames/players/Spell.h"
#include "utils/Debug.h"
#include "utils/ObjectTracer.h"
#include "zun/event/GameEventDispatcher.h"

#include <fmt/format.h>

namespace minigames {

using namespace platform;
using namespace utils;

namespace {

std::string describe(const BlockPtr& block) {
    return block ? block->toString() : "null";
}

} // namespace

void RemoteDataQueue::add(Value record) {
    // Read before the record is moved into the stack.
    const auto order = static_cast<unsigned>(record["order"].toInt());
    _remoteDataStack.emplace(order, std::move(record));
    applyRemoteData();
}

void RemoteDataQueue::applyRemoteData() {
    Value record = takeNext();
    // If 4 is a pointed node and 5 and 6 are moves, one pass applies 4 and 5 and leaves 6 for a
    // later call.
    while (!record.isAbsent() && apply(record))
        record = takeNext();
}

Value RemoteDataQueue::takeNext() {
    // The instance is tested before board() dereferences it. An absent value tells the caller to
    // stop.
    if (_remoteDataStack.empty() || !_battle.currentInstance() || board().anyActionsInProgress())
        return {};
    // When 7 is due and 8 arrives first, 8 stays on the stack with a warning; the arrival of 7
    // then releases it.
    if (_remoteDataStack.begin()->first != _nextRemoteDataOrder) {
        Value::List records;
        for (const auto& [order, record] : _remoteDataStack)
            records.push_back(record);
        Debug::warning("Remote Data not in expected order. " + ObjectTracer::toStringObject(records));
        return {};
    }
    // The number advances before the record is applied, so a record is used up even if applying it
    // fails.
    ++_nextRemoteDataOrder;
    return std::move(_remoteDataStack.extract(_remoteDataStack.begin()).mapped());
}

bool RemoteDataQueue::apply(const Value& record) {
    Debug::logHtml("Apply Remote Data: " + ObjectTracer::toStringObject({record}), Debug::LOG_CHANNEL_MULTIPLAYER,
                   Debug::LOG_CHANNEL_MULTIPLAYER);
    const std::string kind = record["dataType"].textOr();
    if (kind == RemoteDataType::MOVE_COORDINATES) {
        applyMove(record);
    } else if (kind == RemoteDataType::SKILL_USE_PARAMETERS && record.has("type")) {
        castSpell(record["type"].textOr());
    } else if (kind == RemoteDataType::SKILL_CHARGE_PARAMETERS && record.has("owner")) {
        chargeSpell(record);
        return true;
    } else if (kind == RemoteDataType::POINTED_NODE && record.has("nodeId")) {
        Debug::log("POINTED_NODE " + record["nodeId"].toText());
        zun::GameEventDispatcher::instance().dispatch(GameplayEvent::REMOTE_NODE_POINTED, record["nodeId"]);
        return true;
    }
    // Moves and spells end the pass, and so does a record of unknown kind or one that lacks its
    // required field.
    return false;
}

void RemoteDataQueue::applyMove(const Value& record) {
    // Compared before the move changes anything, while both boards should still be equal. A
    // mismatch is only logged, and the move goes ahead.
    checkBoardSum(record["checksum"].textOr());
    if (record["type"].textOr() == GameplayEvent::TIME_UP) {
        _battle.endTurnTime();
        return;
    }
    // Without this field the local count stays as it is.
    if (record.has("turnsLeft"))
        _battle.setMoveUsed(record["turnsLeft"].toInt());
    swapNodes(record["nodeA"], record["nodeB"]);
}

void RemoteDataQueue::checkBoardSum(std::string_view remoteChecksum) const {
    if (const std::string local = _battle.boardCheckSum(); remoteChecksum != local)
        Debug::error(fmt::format("GAMEPLAY DESYNC\nRemote board checksum does not match to local :(\n{} != {}",
                                 remoteChecksum, local));
}

void RemoteDataQueue::swapNodes(const Value& nodeA, const Value& nodeB) {
    const auto blockOn = [this](const Value& id) {
        // An id that is nothing gives a null block, which ends in the error below instead of a
        // lookup.
        return id.isNothing() ? nullptr
                              : board().hub().logicManager().getBlockByNodeId(static_cast<unsigned>(id.toInt()));
    };
    const BlockPtr a = blockOn(nodeA);
    const BlockPtr b = blockOn(nodeB);
    if (a && b)
        board().engine().requestSwap(a, b);
    else
        Debug::error(fmt::format("Can't get blocks by nodeIds. (nodeAid: {}-> block: {}nodeBid: {}-> block: {})",
                                 nodeA.toText(), describe(a), nodeB.toText(), describe(b)));
}

void RemoteDataQueue::castSpell(std::string_view typeId) {
    Player& player = *_battle.playerManager()->currentPlayer();
    if (Spell* spell = player.getSpellByTypeId(typeId)) {
        player.castSpell(*spell, true);
        // A spell can decide the level too. Passing false means that the cast cannot lose it for
        // want of moves.
        _referee.checkEndOfGame(false);
    }
}

void RemoteDataQueue::chargeSpell(const Value& record) {
    // The owner is found by login, not by whose turn it is. An unknown owner or spell is passed
    // over silently, and a missing manaValue counts as 0.
    const Player* owner = _battle.playerManager()->findPlayerByLogin(record["owner"].textOr());
    if (Spell* spell = owner ? owner->getSpellByTypeId(record["type"].textOr()) : nullptr)
        spell->charge(record["manaType"].textOr(), record.get("manaValue", 0).toNumber(), true);
}

MinigameManager& RemoteDataQueue::board() const {
    // Needs a current instance; takeNext() hands out no record without one.
    return *_battle.currentInstance();
}

} // namespace minigames
