/*
 * Checks what a player does in a duel: casting spells, holding timed abilities, taking damage and
 * healing, and passing the turn. Two players are seated before each test. Fake abilities record
 * their calls, so a test can see whether a cast or a turn reached them and how often. Event logs
 * are opened just before the action, so they hold only what it caused.
 */
#include "minigames/common/abilities/AbilitiesController.h"
#include "minigames/common/abilities/Skill.h"
#include "minigames/events/GameplayEvent.h"
#include "minigames/players/Spell.h"
#include "socialTemplate/resources/ResourceManager.h"
#include "support/DuelTest.h"
#include "support/EventLog.h"
#include "support/FakeAbility.h"

using namespace minigames;
using namespace platform;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace test {
namespace {

class Players : public DuelTest {
protected:
    void SetUp() override { seatTwo(); }

    // Builds a skill on the real Horn description but swaps in the given abilities, so casts run
    // through the usual path with observable effects. The returned spell belongs to the hero.
    Spell& giveHeroASpellWith(AbilityList abilities) {
        const auto* horn = socialTemplate::ResourceManager::instance().getResourceDescriptionByTypeId("skill-Horn");
        const auto skill = std::make_shared<Skill>(*horn, "", 0);
        skill->abilities = std::move(abilities);
        hero->initActiveSkills({skill});
        return *hero->spells().back();
    }
};

// The curse runs at once and, having a limit of two turns, stays active on the rival. The other
// ability waits for its trigger. A spell without abilities does not even announce a cast, so the
// count stays at one.
TEST_F(Players, ACastTriggersItsImmediateAbilitiesAndCostsNoMove) {
    const auto curse = fakeAbility({.target = "opponent", .limitType = "LIMIT_TURNS", .limitValue = 2});
    const auto later = fakeAbility({.trigger = "TRIGGER_END_OF_TURN"});
    const EventLog casts(minigame(), {GameplayEvent::CAST_SPELL});
    hero->castSpell(giveHeroASpellWith({curse, later}));

    EXPECT_THAT(curse->calls, ElementsAre("update"));
    EXPECT_THAT(later->calls, IsEmpty());
    EXPECT_THAT(minigame().abilitiesController().getActiveAbiliteisForPlayer(*rival), ElementsAre(curse));
    EXPECT_EQ(casts.lastData(GameplayEvent::CAST_SPELL), "skill-Horn");
    EXPECT_EQ(battle().moveUsed(), 1);

    hero->castSpell(giveHeroASpellWith({}));
    EXPECT_EQ(casts.count(GameplayEvent::CAST_SPELL), 1);
}

// The refused cast does not use the spell up: the same one still works when forced.
TEST_F(Players, ALockedBoardTakesOnlyAForcedCast) {
    const auto ability = fakeAbility();
    Spell& spell = giveHeroASpellWith({ability});
    minigame().lockGameplay();

    hero->castSpell(spell);
    EXPECT_THAT(ability->calls, IsEmpty());
    hero->castSpell(spell, true);
    EXPECT_THAT(ability->calls, ElementsAre("update"));
}

TEST_F(Players, ACastAtAnImmuneOpponentDoesNothing) {
    const auto ability = fakeAbility();
    Spell& spell = giveHeroASpellWith({ability});
    // The immunity is taken from the spell's own use type, so it is sure to match, and it sits on
    // the target rather than the caster.
    minigame().abilitiesController().addPassiveAbility(fakeAbility({.immuneTo = spell.abilityUseType()}),
                                                       *players().playersOpponent(*hero));

    hero->castSpell(spell);
    EXPECT_THAT(ability->calls, IsEmpty());
}

// Both players hold the same two objects, so calls for either side end up in one list: two updates
// mean one per holder. Enabling the hero alone triggers both.
TEST_F(Players, BeingHandedTheBoardRenewsAbilitiesThatActOverTimeOnBothSides) {
    const auto poison = fakeAbility({.updateType = "UPDATE_OVER_TIME", .limitType = "LIMIT_MOVES"});
    const auto perTurn = fakeAbility({.updateType = "UPDATE_TURNS", .limitType = "LIMIT_MOVES"});
    for (const Player* holder : {hero.get(), rival.get()})
        for (const auto& ability : {poison, perTurn})
            minigame().abilitiesController().addLimitedAbility(ability, *holder);
    hero->enable();

    EXPECT_THAT(poison->calls, ElementsAre("update", "update"));
    EXPECT_THAT(perTurn->calls, IsEmpty());
}

// The shield goes from 30 to 20, then takes 20 of the 50 damage; the remaining 30 are returned and
// leave 70 health. Healing by 45 stops at 100 instead of 115. The health check is announced only
// when health runs out, and healing then gives 0.
TEST_F(Players, TheShieldTakesDamageFirstAndTheDeadDoNotHeal) {
    const EventLog checks(*hero, {GameplayEvent::HP_CHECK});
    hero->increaseShield(30);
    EXPECT_EQ(hero->decreaseShield(10), 10);
    EXPECT_EQ(hero->receiveDamage(50, 50), 30);
    EXPECT_EQ(hero->health(), 70);
    EXPECT_EQ(hero->shield(), 0);

    hero->heal(45);
    EXPECT_EQ(hero->health(), 100);
    EXPECT_THAT(checks.types(), IsEmpty());

    hero->receiveDamage(100, 100);
    EXPECT_THAT(checks.types(), SizeIs(1));
    EXPECT_EQ(hero->heal(10), 0);
}

TEST_F(Players, TheManagerFindsThemAndPassesTheTurnOn) {
    EXPECT_EQ(players().findPlayerByLogin("Rival"), rival.get());
    EXPECT_EQ(players().findPlayerById("nobody"), nullptr);
    EXPECT_EQ(players().findPlayerById("player-1")->damagePoint, (Point{80, 20}));
    EXPECT_EQ(hero->analyticsCharDescription(), "Knight");

    players().switchPlayersWithoutActivation();
    EXPECT_EQ(players().currentPlayer(), rival.get());
    EXPECT_EQ(players().currentEnemy(), hero.get());
    EXPECT_FALSE(hero->enabled());

    const EventLog changes(players(), {PlayerManager::PLAYER_CHANGED});
    // The rival already has the turn here, yet switching to that player still announces the
    // change.
    players().switchToPlayer(*rival);
    EXPECT_EQ(changes.lastData(PlayerManager::PLAYER_CHANGED)["enabledPlayer"].object<Player>(), rival);
    // For an unknown player the kind of skill decides: a defensive one finds no target, an
    // offensive one falls to this minigame.
    EXPECT_EQ(players().findTargetMinigameByPlayerAndSkill("nobody", "defensive"), nullptr);
    EXPECT_EQ(players().findTargetMinigameByPlayerAndSkill("nobody", "offensive"), &minigame());
}

} // namespace
} // namespace test
