/*
 * Builds groups of blocks from marks and checks what ScoreHelper gives for them at different chain
 * lengths.
 */
#include "minigames/ScoreHelper.h"

#include "support/BoardTest.h"

using namespace minigames;

namespace test {
namespace {

using Scoring = BoardTest;

TEST_F(Scoring, RunsAreMultipliedByTheChainAndSpecialBlocksAreNot) {
    lay({.board = {"oygpo", "gpoyg"}});
    const auto groupOf = [this](std::string_view marks) {
        BlockList group;
        for (const char mark : marks)
            group.push_back(hub().blockFactory().generateBlock(host::BoardInspector::typeIdOf(mark)));
        return group;
    };

    // A run of n blocks is worth 6 * (n - 2), so shorter ones give nothing, times chain + 1, which
    // stops growing at 7: (6 + 12) * 2 = 36, and 6 * 7 = 42 for chains of both 6 and 20. A special
    // adds its own value after that, unmultiplied: 12 * 2 + 16.
    const struct {
        std::vector<std::string_view> groups;
        int chain;
        int score;
    } cases[]{
        {{}, 0, 0},
        {{"rr", "r", ""}, 3, 0},
        {{"rrr"}, 0, 6},
        {{"rrrr"}, 0, 12},
        {{"rrrrr"}, 0, 18},
        {{"rrr", "bbbb"}, 1, 36},
        {{"rrr"}, 6, 42},
        {{"rrr"}, 20, 42},
        {{"rr=r"}, 1, 24 + 16},
        {{"@", "*", "|"}, 4, 18 + 20 + 16},
    };
    for (const auto& [marks, chain, score] : cases) {
        GroupList groups;
        std::ranges::transform(marks, std::back_inserter(groups), groupOf);
        EXPECT_EQ(ScoreHelper::calulateScoreOnDestroy(groups, chain), score) << testing::PrintToString(marks);
    }
}

} // namespace
} // namespace test
