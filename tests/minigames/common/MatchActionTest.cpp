/*
 * Feeds a group of destroyed blocks straight to a MatchAction and counts how often its actions
 * ran, using the rainbow blocks they leave on the board.
 */
#include "minigames/common/observer/MatchAction.h"

#include "minigames/match3/interfaces/ILogicManager.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "support/BlastTest.h"
#include "support/Known.h"

namespace test {
namespace {

using namespace minigames;

using SkillMatch = BlastTest;

TEST_F(SkillMatch, RunsItsActionsOnceForEachBlockThatMeetsItsCondition) {
    lay({"=.=.@.r.H"}, {.legend = {{'H', "blueB"}}});
    // The computer picks its cell at once.
    minigame().playerManager().currentPlayer()->userControlled = false;
    // Both conditions must hold for the same block. The first action has an unknown name, which
    // must not keep the second one from running.
    const platform::Value outcome = test::json(R"({
        "condition": [
            {"conditionName": "CONDITION_TYPE", "conditionParams": {"type": "red"}},
            {"conditionName": "CONDITION_MATCH_ACTION",
             "conditionParams": {"propertyName": "DESTROY_ACTION", "propertyValue": "hline"}}],
        "actions": [
            {"actionName": "ACTION_UNHEARD_OF"},
            {"actionName": "ACTION_SELECT_AND_CHANGE", "actionParams": {"newBlockType": "block-rainbow"}}]})");
    MatchAction observer(outcome["condition"], outcome["actions"], "Encore", minigame());
    // Of the five blocks just the two '=' are red and carry the hline action, so the change runs
    // twice. Two rainbow blocks at the end also show that the second run did not pick the cell of
    // the first.
    observer.afterGroupDestroy({block(0, 0), block(2, 0), block(4, 0), block(6, 0), block(8, 0)}, true);

    EXPECT_EQ(hub().logicManager().getBlocksOfType("rainbow").size(), 2U);
}

} // namespace
} // namespace test
