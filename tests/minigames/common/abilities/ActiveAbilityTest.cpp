/*
 * Builds abilities from JSON skill descriptions and checks how they read their defaults, actions,
 * conditions, modifiers and limits. skill() parses a description and makes one ActiveAbility for
 * each outcome, and ability() is the short form for a single outcome. The tests then query the
 * ability, update it against an enemy, or wrap the skill in a spell to see when it runs and
 * charges.
 */
#include "minigames/common/abilities/ActiveAbility.h"

#include "minigames/BattleManager.h"
#include "minigames/players/Spell.h"
#include "socialTemplate/resources/behaviors/SkillBehavior.h"
#include "support/PowerUpTest.h"

#include <fmt/format.h>

#include <list>

using namespace minigames;
using namespace platform;

namespace test {

class SkillOutcomes : public PowerUpTest {
protected:
    void SetUp() override { start({.board = quietBoard()}); }

    /// A skill with these members in the "Skill" section of its description.
    std::shared_ptr<Skill> skill(std::string_view members) {
        // In the format string doubled braces stand for single ones, so the members land inside
        // the braces of the "Skill" object. The description is created in the list first because
        // the abilities are built from a reference to its behaviour.
        auto& description = _descriptions.emplace_back().initDescription(
            fmt::format(R"({{"typeId": "skill-Horn", "behavior_list": {{"Skill": {{{}}}}}}})", members));
        auto made = std::make_shared<Skill>(description, "", 1);
        // The index tells each ability which entry of the outcome array it reads.
        for (int index = 0; index < std::ssize(description.skillBehavior()->outcomeData); ++index)
            made->abilities.push_back(create<ActiveAbility>(*description.skillBehavior(), minigame(), index));
        return made;
    }

    // The skill itself is a temporary here; the returned pointer keeps the ability alive without
    // it.
    AbilityPtr ability(std::string_view outcome, std::string_view useType = "offensive") {
        return skill(fmt::format(R"("useType": "{}", "outcome": [{}])", useType, outcome))->abilities.at(0);
    }

    // Leaving the level here ends the game while _descriptions still exists, since members are
    // destroyed after TearDown().
    void TearDown() override { level->leave(); }

private:
    // A list keeps its elements in place when it grows, so earlier descriptions stay valid when a
    // test makes further skills.
    std::list<socialTemplate::ResourceDescription> _descriptions;
};

TEST_F(SkillOutcomes, AnEmptyEntryTakesTheDefaultsAndIsOfNoUse) {
    const AbilityPtr empty = ability("{}");
    EXPECT_EQ(empty->name(), "Air Horn");
    EXPECT_EQ(empty->outcomeTarget(), "player");
    EXPECT_EQ(empty->limitTarget(), "opponent");
    EXPECT_EQ(empty->limitValue(), -1);
    // With no immunity given, an empty type must not count as a match for the missing one.
    EXPECT_FALSE(empty->checkImmunity(""));
    EXPECT_FALSE(empty->isUseful());
}

TEST_F(SkillOutcomes, AnUnknownActionIsLoggedAndLeftOutWithItsSound) {
    // Three entries give one action: ACTION_HINT is unknown and the empty entry is reported as
    // noName. Sound "a" goes with its action, so "b" is the one left.
    const AbilityPtr mixed = ability(R"({"actions": [{"actionName": "ACTION_HINT", "sound": "a"}, {},
                                                     {"actionName": "ACTION_FREE_SWAP", "sound": "b"}]})");
    EXPECT_TRUE(host().system().traced("Can't create action with name: ACTION_HINT"));
    EXPECT_TRUE(host().system().traced("Can't create action with name: noName"));
    ASSERT_EQ(mixed->actions().size(), 1);
    EXPECT_EQ(mixed->actions()[0]->parentAbility(), mixed.get());
    EXPECT_EQ(mixed->specialSounds(), std::vector<std::string>{"b"});
}

TEST_F(SkillOutcomes, ConditionsAndImmunitiesAnswerByName) {
    const AbilityPtr guard = ability(R"({"immune": {"type": "control"}, "condition": [
        {"conditionName": "CONDITION_HEAL"}, {"conditionName": "CONDITION_MATCH", "conditionParams": {"type": "red"}}]})");
    // Conditions or an immunity are enough to make an ability useful, even with no actions or
    // modifiers.
    EXPECT_TRUE(guard->isUseful());
    EXPECT_TRUE(guard->hasModifier("CONDITION_HEAL"));
    EXPECT_FALSE(guard->hasModifier("CONDITION_CURSE"));
    EXPECT_TRUE(guard->checkImmunity("control"));
    EXPECT_FALSE(guard->checkImmunity("rage"));
    EXPECT_TRUE(ability(R"({"immune": {"type": "ANY"}})")->checkImmunity("rage"));

    const std::vector<std::string> blue{"blue"};
    // A condition without parameters checks the name alone, so "blue" does not disturb it. The one
    // that asks for red rejects a list holding just blue, but accepts an empty list.
    EXPECT_TRUE(guard->conditions()[0].validate("CONDITION_HEAL", blue));
    EXPECT_FALSE(guard->conditions()[0].validate("CONDITION_MATCH", {}));
    EXPECT_FALSE(guard->conditions()[1].validate("CONDITION_MATCH", blue));
    EXPECT_TRUE(guard->conditions()[1].validate("CONDITION_MATCH", {{"blue", "red"}}));
    EXPECT_TRUE(guard->conditions()[1].validate("CONDITION_MATCH", {}));
}

TEST_F(SkillOutcomes, AnOffensiveSkillChangesTheEnemysCurse) {
    struct Case {
        std::string_view operation;
        int before;
        int after;
        std::string_view useType = "offensive";
    };
    const auto enemy = battle().createPlayer(minigame(), "enemy", "Enemy", 1, true, {}, {});
    // The skill finds its target through the player manager, so the enemy has to be seated as the
    // second player before any update.
    minigame().playerManager().setFirstAndSecondPlayer(&currentPlayer(), enemy.get());

    // Of two curse modifiers the last one counts: starting from 0, '+' gives 3 and not 103. With a
    // curse already there cursedParam is used, so 5 becomes 5 + 2 = 7, and '%' adds in the same
    // way. An uneven division, 5 / 2, gives 0. An unknown operator or a defensive skill leaves the
    // curse as it was.
    for (const Case& row : std::initializer_list<Case>{{"+", 0, 3},
                                                       {"+", 5, 7},
                                                       {"%", 5, 7},
                                                       {"-", 5, 3},
                                                       {"*", 5, 10},
                                                       {"/", 6, 3},
                                                       {"/", 5, 0},
                                                       {"=", 5, 2},
                                                       {"?", 5, 5},
                                                       {"+", 5, 5, "defensive"}}) {
        enemy->setCurse(row.before);
        ability(fmt::format(R"({{"modifiers": [{{"valueType": "MODIFY_CURSE", "operator": "+", "param": 100}},
                    {{"valueType": "MODIFY_CURSE", "operator": "{}", "param": 3, "cursedParam": 2}}]}})",
                            row.operation),
                row.useType)
            ->update();
        EXPECT_EQ(enemy->curse(), row.after) << row.before << row.operation;
    }
}

TEST_F(SkillOutcomes, AFallbackRunsOnlyWhenWhatItStandsInForIsOfNoUse) {
    const auto spell = create<Spell>(currentPlayer(), skill(R"("outcome": [{"immune": {"type": "ANY"}}, {}, {}, {}, {}],
                                                               "outcomeDependency": [[], [0], [1], [9]])"));
    EXPECT_EQ(spell->buildDependecyTable(), (std::vector{true, false, true, true, true}));
}

TEST_F(SkillOutcomes, ALimitedSpellTakesNoChargeUntilItsAbilityIsWornOut) {
    currentPlayer().initActiveSkills({skill(R"("outcome": [{"trigger": "TRIGGER_IMMEDIATE",
                                                "limits": {"limitType": "LIMIT_MOVES", "limitValue": 1}}])")});
    const auto spell = currentPlayer().spells().back();
    // The immediate trigger starts the limited ability with the cast, and while it lasts the spell
    // refuses mana, even an amount that fills it later on.
    currentPlayer().castSpell(*spell);
    spell->charge("red", 120);
    EXPECT_FALSE(spell->isReady());
    EXPECT_FALSE(spell->collectsManaType("red"));

    // One move uses up the limit of 1, after which the same charge makes the spell ready.
    level->play({2, 5}, {2, 6});
    spell->charge("red", 120);
    EXPECT_TRUE(spell->isReady());
}

} // namespace test
