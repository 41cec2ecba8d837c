#pragma once

#include "platform/core/Value.h"

#include <map>

namespace minigames {

class BattleManager;
class MinigameManager;
class Referee;

/// Replays what a remote opponent did, in the order in which they did it and only while the board is idle.
/// A record is {order, dataType} and the keys of its RemoteDataType; orders count from 0.
class RemoteDataQueue {
public:
    RemoteDataQueue(BattleManager& battle, Referee& referee) : _battle(battle), _referee(referee) {}

    /// Queues the record, and applies the next one if it can.
    void add(platform::Value record);
    /// Applies the next record, and those after it that need not wait for the board.
    void applyRemoteData();

private:
    platform::Value takeNext();
    /// True when the next record may follow at once.
    bool apply(const platform::Value& record);
    void applyMove(const platform::Value& record);
    void checkBoardSum(std::string_view remoteChecksum) const;
    void swapNodes(const platform::Value& nodeA, const platform::Value& nodeB);
    void castSpell(std::string_view typeId);
    void chargeSpell(const platform::Value& record);
    MinigameManager& board() const;

    BattleManager& _battle;
    Referee& _referee;
    std::multimap<unsigned, platform::Value> _remoteDataStack;
    unsigned _nextRemoteDataOrder = 0;
};

} // namespace minigames
