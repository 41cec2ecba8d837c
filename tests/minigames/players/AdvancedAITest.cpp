/*
 * Lets the computer play the current player's side and checks which swap or spell it chooses, and
 * when. A test lays a board, prepares blocks or spells, and calls takeOver, which starts recording
 * swaps before the AI is attached and enabled. The delay is fixed at half a second, so advancing
 * by 0.55 brings exactly one decision. Tests then compare the recorded swap with a cell and, in
 * places, the trace with the priority that was used.
 */
#include "minigames/players/AdvancedAI.h"

#include "minigames/BattleRules.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "minigames/players/Spell.h"
#include "support/BlastTest.h"
#include "support/EventLog.h"
#include "utils/Collections.h"

namespace test {
namespace {

using namespace minigames;
using platform::Value;

class ComputerOpponent : public BlastTest {
protected:
    Player& computer() const { return *minigame().playerManager().currentPlayer(); }

    /// Hands the level's player over, and asks for a first move.
    void takeOver(std::optional<AdvancedAI::Priorities> priorities = {}) {
        // Without a spread the delay is the same each time, which lets tests look just before and
        // just after it. When no priorities are given the key is left out, and the AI uses its
        // own.
        const Value settings = Value::map({{"minDelay", 0.5}, {"delaySpread", 0}});
        if (priorities)
            settings.set("priorities", utils::VectorUtils::toArray(*priorities));
        _swaps.clear();
        // Recording has to begin before the player is enabled, since that call already asks for a
        // move.
        minigame().engine().eventDispatcher().addListener(Match3LogicEvent::SWAP_BLOCKS, this,
                                                          &ComputerOpponent::onSwap);
        battle().setAI(computer(), settings);
        computer().enable();
    }

    void onSwap(const Match3LogicEvent& event) { _swaps.push_back(event.blocksToSwap); }

    std::vector<BlockList> _swaps;
};

// Each list ends with the entry that must be played, so those before it have to be passed over. In
// the second case no match of six exists, as the reds reach five, and purple is next. In the
// third, a zero chance, an unknown word and incomplete entries are skipped, while the non-numeric
// chance of the last still plays. CHARGE prefers the block worth 5 mana to the one worth 2.
TEST_F(ComputerOpponent, PlaysTheFirstPriorityThatYieldsAMove) {
    const Rows board{"..r..", "rr.rr", "", "..p.", "pp.p", "", "r=.r..R.*"};
    struct Case {
        AdvancedAI::Priorities priorities;
        /// A cell of the swap.
        Cell cell;
    };
    const Case cases[]{
        {{"MATCH:1:BIG"}, {2, 1}},
        {{"MATCH:1:6", "MATCH:1:purple"}, {2, 4}},
        {{"MATCH:0:BIG", "DANCE", "MATCH", "SPELL", "MATCH:often:powerBlock"}, {2, 6}},
        {{"MATCH:1:CHARGE"}, {2, 8}},
        {{"MATCH:1:DontCHARGE", "SPELL:1:control", "SWAP:1:rainbow"}, {8, 6}},
        {{"SWAP:1:bomb", "SWAP:1:a|b|c", "SWAP:1:rainbow"}, {8, 6}},
        {{"SWAP:1:line|rainbow", "SWAP:1:ULTI|line"}, {0, 6}},
    };
    for (const auto& [priorities, cell] : cases) {
        SCOPED_TRACE(priorities.back());
        lay(board);
        computer().elements = {"red", "void", "orange"};
        for (const auto& [charged, mana] : {std::pair{Cell{0, 8}, 5}, {{0, 1}, 2}}) {
            block(charged.column, charged.row)->addProperty("ADD_MANA");
            block(charged.column, charged.row)
                ->setPropertyParam("ADD_MANA", Value::map({{"type", "red"}, {"value", mana}}));
        }
        takeOver(priorities);
        host().advance(0.55);

        ASSERT_EQ(_swaps.size(), 1U);
        EXPECT_THAT(_swaps[0], testing::Contains(laid(cell.column, cell.row)));
        EXPECT_TRUE(host().system().traced("AI solution type: " + priorities.back() + " time: "));
    }
}

TEST_F(ComputerOpponent, CanSettleForTheSmallestMatch) {
    lay({"..r..", "rr.rr"});
    takeOver(AdvancedAI::Priorities{"MATCH:1:SMALL"});
    player().waitUntil([&] { return battle().score() > 0; }, "a match");

    EXPECT_EQ(battle().score(), 6);
}

TEST_F(ComputerOpponent, TakesTheManaThatOnlyItsOpponentNeeds) {
    lay({"..r..", "rr.rr"});
    battle().createPlayer(minigame(), "rival", "Rival", 100, true, {}, {"skill-Horn"});
    // Fully charged spells leave the computer with no need for mana, so CHARGE finds nothing and
    // the next priority decides.
    for (const auto& spell : computer().spells())
        spell->forceCharge();
    block(0, 8)->addProperty("ADD_MANA");
    block(0, 8)->setPropertyParam("ADD_MANA", Value::map({{"type", "purple"}, {"value", 1}}));
    takeOver(AdvancedAI::Priorities{"MATCH:1:CHARGE", "MATCH:1:DontCHARGE"});
    host().advance(0.55);

    ASSERT_EQ(_swaps.size(), 1U);
    EXPECT_THAT(_swaps[0], testing::Contains(laid(3, 8)));
    EXPECT_TRUE(host().system().traced("AI solution type: MATCH:1:DontCHARGE"));
}

// The property spoils the only match on the default board, so a full second passes without a swap.
// Once a special block is placed, the player must be enabled again to ask for another move.
TEST_F(ComputerOpponent, WithoutAMatchPlaysOnlyASwapThatCountsAsAMove) {
    lay({});
    block(0, 8)->addProperty("MATCH_NONE");
    takeOver(AdvancedAI::Priorities{});
    host().advance(1);
    EXPECT_THAT(_swaps, testing::IsEmpty());

    makeSpecial({8, 4}, "amplifier", "none");
    computer().enable();
    host().advance(0.55);
    ASSERT_EQ(_swaps.size(), 1U);
    EXPECT_THAT(_swaps[0], testing::Contains(laid(8, 4)));
}

// Twelve swaps for twelve moves show that each one counted; a swap without effect would raise the
// number.
TEST_F(ComputerOpponent, PlaysALevelToItsEndWithoutAWastedSwap) {
    start({.board = Rows(8, "........"), .moves = 12});
    takeOver();
    player().waitUntil([&] { return !level->endRequests().empty(); }, "the end of the level", 200);

    EXPECT_EQ(_swaps.size(), 12U);
    EXPECT_FALSE(computer().userControlled);
}

// The charged spell uses the turn's first decision, so no swap is recorded at 0.55 seconds. The
// later swap must come without a second cast.
TEST_F(ComputerOpponent, CastsAChargedPowerUpBeforeAnyMove) {
    lay({});
    const EventLog casts(minigame(), {"CAST_SPELL"});
    computer().spells().at(1)->forceCharge();
    takeOver();
    host().advance(0.55);

    EXPECT_EQ(casts.lastData("CAST_SPELL"), Value("skill-LongBalloon"));
    EXPECT_THAT(_swaps, testing::IsEmpty());
    player().waitUntil([&] { return !_swaps.empty(); }, "a move after the power-up");
    EXPECT_EQ(casts.count("CAST_SPELL"), 1);
}

// Enabling twice must not queue two moves. At 0.45 seconds the move is still pending, and
// disabling drops it for good. An empty list of priorities falls back to ANY.
TEST_F(ComputerOpponent, KeepsOneMovePendingAndDropsItWhenDisabled) {
    lay({});
    takeOver(AdvancedAI::Priorities{});
    computer().enable();
    host().advance(0.45);
    computer().disable();
    host().advance(1);
    EXPECT_THAT(_swaps, testing::IsEmpty());

    computer().enable();
    computer().enable();
    host().advance(0.55);
    EXPECT_EQ(_swaps.size(), 1U);
    EXPECT_TRUE(host().system().traced("AI solution type: ANY"));
}

// The rules object is shared, so the first switch is cleared before the second is tried. In fast
// mode 0.12 seconds are enough, despite the configured half second.
TEST_F(ComputerOpponent, ObeysTheDevelopersSwitches) {
    lay({});
    BattleRules::instance().MODE_NO_AI = true;
    takeOver();
    EXPECT_TRUE(computer().userControlled);

    BattleRules::instance().MODE_NO_AI = false;
    BattleRules::instance().MODE_AI_FAST = true;
    takeOver();
    host().advance(0.12);
    EXPECT_EQ(_swaps.size(), 1U);
}

} // namespace
} // namespace test
