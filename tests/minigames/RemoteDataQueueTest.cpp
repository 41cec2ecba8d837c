/*
 * Replays a game through the remote data queue and checks that the receiving board follows the
 * sender's. A level is first played locally to record its moves, then launched again with the same
 * seed and with the seated player no longer under local control, so that the records drive it
 * through addRemoteData. Each record carries an order number, which the queue follows instead of
 * the order of arrival, and a dataType that says what to do with it. Recording has to come first,
 * since a new launch replaces the level.
 */
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "minigames/players/Spell.h"
#include "support/BlastTest.h"
#include "support/EventLog.h"

namespace test {
namespace {

using namespace minigames;
using platform::Value;

constexpr std::string_view DESYNC = "GAMEPLAY DESYNC";

class RemotePlay : public BlastTest {
protected:
    Player& seated() const { return *minigame().playerManager().currentPlayer(); }

    /// Every launch draws the same seed, so every one of these boards is the same.
    void startOnline(bool local) {
        start({.board = Rows(7, ".......")});
        minigame().playerManager().setMultiplayer();
        seated().userControlled = local;
    }

    /// Plays some moves, and gives them as a transport would deliver them.
    std::vector<Value> record(int moves) {
        std::vector<Value> records;
        const EventLog sent(battle(), {BattleManager::SEND_MOVE_COORDINATES});
        for (int order = 0; order < moves; ++order) {
            // Taken before the move is played: the receiver compares it with its own board at the
            // moment it is about to make the same move.
            const std::string checksum = battle().boardCheckSum();
            level->play(level->matchingMoves().at(0));
            // set() works through a const reference because a Value shares its data, so the fields
            // added below end up in the stored record as well.
            const Value& move = records.emplace_back(sent.lastData(BattleManager::SEND_MOVE_COORDINATES));
            move.set("order", order);
            move.set("dataType", "moveCoordinates");
            move.set("checksum", checksum);
        }
        return records;
    }

    void add(int order, std::string_view kind, const Value& record) {
        record.set("order", order);
        record.set("dataType", kind);
        battle().addRemoteData(record);
    }
};

TEST_F(RemotePlay, MovesThatArriveOutOfOrderLeaveAnEqualBoardEqual) {
    startOnline(true);
    const std::vector<Value> moves = record(3);
    const std::string finalChecksum = battle().boardCheckSum();
    const int score = battle().score();

    startOnline(false);
    // Order 2 arrives while 0 is still awaited, so it is traced and held and the board stays at
    // rest. Once 0 and 1 are in, the three are played in turn.
    battle().addRemoteData(moves[2]);
    EXPECT_TRUE(host().system().traced("Remote Data not in expected order. "));
    EXPECT_TRUE(level->board().isSettled());
    battle().addRemoteData(moves[0]);
    battle().addRemoteData(moves[1]);
    host().advance(20);

    EXPECT_EQ(battle().boardCheckSum(), finalChecksum);
    EXPECT_EQ(battle().score(), score);
    EXPECT_FALSE(host().system().traced(DESYNC));
}

TEST_F(RemotePlay, ADifferingBoardIsReportedAndTheMoveStillMade) {
    startOnline(true);
    const Value move = record(1).at(0);
    move.set("turnsLeft", 8);

    startOnline(false);
    // Changing one corner block is enough to make the checksums differ.
    block(6, 6)->blockData()->typeId = "block-rainbow";
    battle().addRemoteData(move);
    host().advance(10);

    EXPECT_TRUE(host().system().traced(DESYNC));
    // The record's 8 turns less the move itself leave 7.
    EXPECT_EQ(battle().moveUsed(), 7);
}

TEST_F(RemotePlay, TheChecksumNamesEveryNodeAndAMoveOntoNoBlockIsDropped) {
    lay({"........r", "........~"});
    // Ids rise by 100 a row and by 1 a column, so column 8 of row 0 is 9 and the node below it is
    // 109. That one holds no block, which makes it an unusable end for a move.
    EXPECT_THAT(battle().boardCheckSum(), testing::StartsWith("n:9:block-red|n:109:null|n:209:"));

    add(0, "moveCoordinates", Value::map({{"checksum", battle().boardCheckSum()}, {"nodeA", 9}, {"nodeB", 109}}));
    EXPECT_TRUE(host().system().traced("Can't get blocks by nodeIds. (nodeAid: 9-> block: ["));
    EXPECT_TRUE(level->board().isSettled());
}

TEST_F(RemotePlay, AChargeACastAndAPickPlayAPowerUp) {
    const Rows board{"", "", "+++++++++"};
    lay(board);
    minigame().playerManager().setMultiplayer();
    seated().userControlled = false;
    const std::string skill = "skill-LongAcrossBanner";

    // Order 3 waits for 0, 1 and 2. The emo record does nothing to the board but still uses up
    // number 0; without it the charge would stay queued.
    add(3, "pointedNode", Value::map({{"nodeId", block(4, 2)->parentNode()->id()}}));
    add(0, "emo", Value::map());
    add(1, "skillChargeParameters",
        Value::map({{"owner", "Player"}, {"type", skill}, {"manaType", "red"}, {"manaValue", 120}}));
    EXPECT_TRUE(seated().getSpellByTypeId(skill)->isReady());
    add(2, "skillUseParameters", Value::map({{"type", skill}}));
    player().waitUntil([&] { return minigame().engine().isDestroying(); }, "the wave", 5);

    EXPECT_EQ(destroyed(), board);
}

TEST_F(RemotePlay, TimeUpEndsTheRemotePlayersTurn) {
    startOnline(false);
    // A timeUp record names no nodes, so it must be handled before any block is looked up.
    add(0, "moveCoordinates", Value::map({{"checksum", battle().boardCheckSum()}, {"type", "timeUp"}}));

    // With nobody to pass to, the end of the turn is the end of the level.
    EXPECT_EQ(level->endRequests().size(), 1U);
    EXPECT_FALSE(host().system().traced("Can't get blocks"));
}

} // namespace
} // namespace test
