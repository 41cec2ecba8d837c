/*
 * Checks how the skills listed for a level are turned into observers of the game. describe()
 * registers a skill description with the shared ResourceManager, and wiringWith() writes the
 * level's skill list and returns the SetupCommands that read it. A skill therefore has to be both
 * described and listed before a setup method is called.
 */
#include "minigames/common/SetupCommands.h"

#include "minigames/interfaces/IDestroyedGroupObserver.h"
#include "socialTemplate/resources/ResourceManager.h"
#include "support/BlastTest.h"

#include <fmt/format.h>

namespace test {
namespace {

using namespace minigames;

class SkillWiring : public BlastTest {
protected:
    static void describe(std::string_view typeId, std::string_view useType, std::string_view outcome) {
        auto skill = std::make_unique<socialTemplate::ResourceDescription>();
        skill->initDescription(
            fmt::format(R"({{"typeId": "{}", "behavior_list": {{"Skill": {{"useType": "{}", "outcome": [{}]}}}}}})",
                        typeId, useType, outcome));
        socialTemplate::ResourceManager::instance().addResourceDescription(std::move(skill));
    }

    // The list goes into the game data of the running minigame and replaces the previous one, so
    // lay() has to come first and each call starts from its own list.
    SetupCommands wiringWith(std::vector<std::string> skills) const {
        minigame().gameData().skillList = std::move(skills);
        return {minigame().engine(), minigame().gameData().minigameSettings};
    }
};

TEST_F(SkillWiring, OnlyTheLevelsEnvironmentSkillsAddGroupObservers) {
    constexpr std::string_view OUTCOME = R"({
        "condition": [
            {"conditionName": "CONDITION_LONG_MATCH"},
            {"conditionName": "CONDITION_TYPE", "conditionParams": {"type": "red"}},
            {"conditionName": "CONDITION_MATCH_ACTION",
             "conditionParams": {"propertyName": "DESTROY_ACTION", "propertyValue": "hline"}}],
        "actions": [{"actionName": "ACTION_ADD_SWAP_TO_BLOCK"}]})";
    lay({"="});
    describe("skill-pitch", "environment", OUTCOME);
    describe("skill-unlisted", "environment", OUTCOME);
    describe("skill-bowling", "offensive", OUTCOME);
    // An empty list gives the number of observers that exist without skills; those of the skills
    // follow after them.
    const std::size_t standard = wiringWith({}).setupDestroyObservers(minigame()).size();
    const auto observers =
        wiringWith({"skill-pitch", "skill-bowling", "skill-unheardOf"}).setupDestroyObservers(minigame());
    // The two additions both come from skill-pitch. The bowling skill has another use type, the
    // unlisted one is missing from the level's list, and skill-unheardOf has no description.
    ASSERT_EQ(observers.size(), standard + 2);

    // The outcome is split: the long-match condition gets an observer of its own, which ignores a
    // single block, while the type and action conditions share the next one, which accepts the '='
    // and opens the picker.
    observers[standard]->afterGroupDestroy({block(0, 0)}, true);
    EXPECT_FALSE(player().sees("cellPicker"));
    observers[standard + 1]->afterGroupDestroy({block(0, 0)}, true);
    EXPECT_TRUE(player().sees("cellPicker"));
}

TEST_F(SkillWiring, ASwapSkillTakesOverItsCombination) {
    lay({"r", "", "", "", "...*r"});
    describe("skill-spin", "swap", R"({"condition": [
        {"conditionName": "CONDITION_SWAP_ACTION", "conditionParams": {"type": "rainbow"}},
        {"conditionName": "CONDITION_TYPE", "conditionParams": {"type": "red"}}]})");
    wiringWith({"skill-spin"}).setupEngineObservers(minigame());
    // The skill names the pair rainbow and red but has no actions. The rainbow block alone is
    // destroyed; the red partner and the far red block at (0, 0) both stay.
    swap({3, 4}, {4, 4});

    EXPECT_EQ(destroyed(), (Rows{".", "", "", "", "...*."}));
}

} // namespace
} // namespace test
