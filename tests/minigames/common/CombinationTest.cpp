/*
 * Swaps pairs of special blocks and compares the blocks destroyed with a picture of the expected
 * pattern. The same picture usually serves as the board to lay and as the result, with dots for
 * blocks that must survive. Most tests put the pair at columns 3 and 4 of row 4, because combine()
 * swaps exactly those cells. Further tests cover swaps that are refused, a skill that takes over a
 * swap, and a long run of moves after which the board must come to rest.
 */
#include "minigames/common/observer/EngineSpecialSwap.h"
#include "minigames/players/MoveChooser.h"
#include "support/BlastTest.h"

namespace test {
namespace {

using namespace minigames;
using platform::Value;

// Adds up the marks other than dots; rows left short or empty add nothing for the cells they omit.
int countBlocks(const Rows& picture) {
    int count = 0;
    for (const std::string& row : picture)
        count += static_cast<int>(row.size()) - static_cast<int>(std::ranges::count(row, '.'));
    return count;
}

class Combinations : public BlastTest {
protected:
    /// Moves the block left of the middle onto the middle.
    void combine() { swap({3, 4}, {4, 4}); }
};

TEST_F(Combinations, ClearTheirPatternsForOneMove) {
    // The counts guard against a slip in the pictures: a row and a column crossing give 9 + 9 - 1
    // = 17. In the last case the reds in rows 0 and 6 each take their whole row, as the swapped
    // line does in row 4, so 3 * 9 = 27.
    const std::pair<Rows, int> cases[]{
        {{"....+", "....+", "....+", "....+", "+++=x++++", "....+", "....+", "....+", "....+"}, 17},
        {{"", "", "", "+++++++++", "+++@|++++", "+++++++++"}, 27},
        {{"", "", "...+++.", "..+++++", "..+@@++", "..+++++", "...+++."}, 21},
        {{"r.......r", "", "", "", "...*r", "", ".r.....r"}, 6},
        {{"+r+++++++", "", "", "", "+++*=++++", "", "+++++++r+"}, 27},
    };
    for (const auto& [board, cleared] : cases) {
        lay(board);
        combine();

        EXPECT_EQ(destroyed(), board);
        EXPECT_EQ(countBlocks(destroyed()), cleared);
        level->waitUntilSettled();
        EXPECT_EQ(level->movesShown(), "19");
    }
}

TEST_F(Combinations, TwoClownsClearAllButTheItemsWithoutADetonation) {
    Rows board(9, "+++++++++");
    board[0] = "1+=+++@++";
    board[4] = "+++**++++";
    lay(board);
    combine();

    // The delivery item in the corner is the one block that stays.
    board[0][0] = '.';
    EXPECT_EQ(destroyed(), board);
    // One sound for the whole sweep shows that the line and the bomb on the board were cleared
    // without going off.
    EXPECT_EQ(host().audio().timesPlayed("row_column_destroy_01"), 1);
    // The sweep spreads from row 4, so the top row is four cells of 71 away: 4 * 71 * 0.0008 =
    // 0.2272 seconds.
    EXPECT_NEAR(delayOf(4, 0), 4 * 71 * 0.0008, 1e-3);
    level->waitUntilSettled();
}

TEST_F(Combinations, ABombAndALineOnTheTopRowClearTwoRows) {
    // Lower down this pair clears three rows; here the one above the swap falls outside the board.
    const Rows board{"+++@=++++", "+++++++++"};
    lay(board);
    swap({3, 0}, {4, 0});

    EXPECT_EQ(destroyed(), board);
}

TEST_F(Combinations, TwoFishTakeTheFourStrongestBlocks) {
    // The four targets are the two blocks on armoured tiles, the special at column 4 and the caged
    // block at column 6.
    lay({"+.+.$.R", ".", "", "", "...rr"}, {.armor = {"1.2"}});
    makeSpecial({3, 4}, "fish", "fish");
    makeSpecial({4, 4}, "fish", "fish");
    // Replaces the special's own action, so that it does not clear its neighbours and blur which
    // blocks the fish chose.
    laid(4, 0)->setPropertyParam("DESTROY_ACTION", "fizzle");
    combine();

    // The caged block loses its armour but is not destroyed, so it is missing from this picture.
    EXPECT_EQ(destroyed(), (Rows{"+.+.$..", ".", "", "", "...rr"}));
    EXPECT_EQ(laid(6, 0)->armorLevel(), 0);
    level->waitUntilSettled();
}

TEST_F(Combinations, AFishCarriesALineToTheWeakestBlock) {
    Rows armour(9, "111111111");
    // The one tile without armour makes the block at column 1, row 1 the weakest, and the line
    // then clears that row.
    armour[1] = "1.1111111";
    const Rows board{"", "+++++++++", "", "", "...r="};
    lay(board, {.armor = armour});
    makeSpecial({3, 4}, "fish", "fish");
    combine();

    EXPECT_EQ(destroyed(), board);
    // The row waits for the comet's flight, which takes a second.
    EXPECT_GT(delayOf(1, 1), 1);
    level->waitUntilSettled();
}

TEST_F(Combinations, OtherSwapsWithASpecialGoBackForFree) {
    // The flag tells whether the refusal is also traced: a bomb beside a plain block is, a line
    // beside one is not.
    const std::pair<std::string, bool> cases[]{{"...=.", false}, {"...*1", false}, {"...@.", true}, {"...1=", true}};
    for (const auto& [row, warns] : cases) {
        SCOPED_TRACE(row);
        lay({"", "", "", "", row});
        const Rows before = rows();
        level->play({3, 4}, {4, 4});

        EXPECT_EQ(rows(), before);
        EXPECT_EQ(level->movesShown(), "20");
        EXPECT_EQ(host().system().traced("SpecialSwap.checkSwap(blocksToSwap) no action defined: "), warns);
    }
}

TEST_F(Combinations, ABoardThatRainsSpecialsAlwaysComesToRest) {
    start({.board = {".-..1..-.", ".........", "..=.*.@..", ".~.....~.", "..#.x.#..", "R.......O", "G..^^^..B"},
           .slides = {"", ".V.....V."},
           .colours = {"red", "blue", "green", "yellow", "purple", "redA", "blueC", "greenD", "whiteA"},
           .moves = 30});
    for (int move = 0; move < 20; ++move) {
        const MoveChooser moves(minigame().engine());
        // Two blocks with a swap value make a combination, which is preferred because it stirs up
        // the board most; a random match is the fallback.
        const auto combination = moves.swapWhere([](const Swap& swap) {
            return !swap.swapPairA->swapValue().empty() && !swap.swapPairB->swapValue().empty();
        });
        const auto swap = combination ? combination : moves.randomMatch();
        if (!swap)
            FAIL() << "No match is left after move " << move;
        minigame().engine().requestSwap(swap->swapPairA, swap->swapPairB);
        level->waitUntilSettled();
        ASSERT_EQ(level->board().unrest(), "") << "after move " << move;
    }
}

TEST_F(Combinations, ASkillsConditionComesBeforeTheTable) {
    const auto condition = [](std::string_view name, std::string_view type) {
        return Value::map({{"conditionName", name}, {"conditionParams", Value::map({{"type", type}})}});
    };
    lay({"r", "", "", "", "...*r"});
    // The cast to a reference throws if another observer stands first in the list.
    auto& observer = dynamic_cast<EngineSpecialSwap&>(*hub().swapObserversList.at(0));
    const Value key = condition("CONDITION_SWAP_ACTION", "rainbow");
    // A swap action without a type condition is incomplete, so this skill is reported and must not
    // affect the swap below.
    observer.addCondition(Value::list({key}), {}, "skill-broken", "Broken");
    EXPECT_TRUE(host().system().traced("Condition for Swap Skill is broken. skill-broken"));
    observer.addCondition(Value::list({key, condition("CONDITION_TYPE", "red")}), {}, "skill-red", "Red");
    laid(3, 4)->addProperty("ADD_DAMAGE");
    laid(3, 4)->setPropertyParam("ADD_DAMAGE", Value::map({{"type", "none"}}));
    combine();

    // Without the skill the clown would take both reds. Here just the clown goes, and the colour
    // it met is written into its ADD_DAMAGE parameter.
    EXPECT_EQ(destroyed(), (Rows{".", "", "", "", "...*."}));
    EXPECT_EQ(laid(3, 4)->getPropertyParam("ADD_DAMAGE")["type"], Value("red"));
    EXPECT_EQ(battle().moveUsed(), 19);
}

} // namespace
} // namespace test
