/*
 * Exercises the controller that holds the abilities of two players: its end-of-turn lock, the
 * limits that wear abilities out, the modifiers it applies to a value and the actions it starts on
 * matches and turn starts. The tests add fake abilities for hero or rival, drive the game by
 * moves, damage or turn starts, and read the calls and progress the fakes recorded. Moves are
 * played on a real board whose refills are given by feed() beforehand.
 */
#include "minigames/common/abilities/AbilitiesController.h"

#include "minigames/consts/AbilityNames.h"
#include "minigames/events/GameplayEvent.h"
#include "support/DuelTest.h"
#include "support/EventLog.h"
#include "support/FakeAbility.h"

using namespace minigames;
using namespace platform;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace test {
namespace {

class Abilities : public DuelTest {
protected:
    void SetUp() override {
        seatTwo();
        battle().setMoveUsed(10);
    }

    AbilitiesController& abilities() const { return minigame().abilitiesController(); }

    // Without a cursedParam the modifier carries an empty Value there; that entry matters once the
    // player has a curse.
    static AbilityModifier modifier(std::string_view operation, double param, Value cursedParam = {}) {
        return AbilityModifier(Value::map({{"operator", operation}, {"param", param}, {"cursedParam", cursedParam}}));
    }
};

TEST_F(Abilities, TheLastReleaseOfTheLockEndsTheMove) {
    const EventLog log(abilities(), {GameplayEvent::END_OFF_TURN_LOCK_OFF});
    // The lock is a count: two increases need two decreases, so the first release sends no event
    // and the board stays locked.
    abilities().increaseEndOfTurnLock();
    abilities().increaseEndOfTurnLock();
    abilities().decreaseEndOfTurnLock();
    EXPECT_TRUE(minigame().gameplayLocked());
    EXPECT_TRUE(minigame().anyActionsInProgress());
    EXPECT_THAT(log.types(), IsEmpty());

    abilities().decreaseEndOfTurnLock();
    EXPECT_TRUE(level->takesInput());
    // A release too many does not push the count below zero, so a later increase would still lock.
    // It does send the event again, which makes two events in all.
    abilities().decreaseEndOfTurnLock();
    EXPECT_FALSE(abilities().endOfTurnLock());
    EXPECT_THAT(log.types(), SizeIs(2));
}

TEST_F(Abilities, AReleaseLeavesABoardLockedThatIsStillSettling) {
    abilities().increaseEndOfTurnLock();
    // The destruction is still running when the lock goes, and the board must stay locked for that
    // reason alone.
    minigame().engine().requestDestruction({{block(6, 0)}});
    abilities().decreaseEndOfTurnLock();
    EXPECT_TRUE(minigame().gameplayLocked());
    level->waitUntilSettled();
}

TEST_F(Abilities, PlayWearsLimitedAbilitiesOut) {
    const auto twoMoves = fakeAbility({.limitType = "LIMIT_MOVES", .limitValue = 2});
    const auto oneBlue = fakeAbility({.limitType = "LIMIT_MATCH", .limitParams = "blue", .limitValue = 1});
    abilities().addLimitedAbility(twoMoves, *hero);
    abilities().addLimitedAbility(oneBlue, *rival);

    feed("brb");
    // A red move counts towards the move limit but not towards the limit on blue matches. The blue
    // move then brings both to their limit, 2 of 2 and 1 of 1, and each ability is removed.
    level->play(RED_MOVE);
    EXPECT_EQ(twoMoves->limitProgress(), 1);
    EXPECT_EQ(oneBlue->limitProgress(), 0);

    level->play(BLUE_MOVE);
    EXPECT_THAT(twoMoves->calls, ElementsAre("remove"));
    EXPECT_THAT(oneBlue->calls, ElementsAre("remove"));
    EXPECT_THAT(abilities().getActiveAbiliteisForPlayer(*hero), IsEmpty());
}

TEST_F(Abilities, AddingAgainRestartsTheCountAndAnUnknownLimitIsRefused) {
    const auto ability = fakeAbility({.limitType = "LIMIT_STRIKES", .limitValue = 2});
    abilities().addLimitedAbility(ability, *hero);
    // One strike takes the progress to 1 of 2. Adding the same ability again sets it back to 0 and
    // must not list it twice; the one with the unknown limit type is traced and not listed.
    hero->receiveDamage(1, 1);
    abilities().addLimitedAbility(ability, *hero);
    abilities().addLimitedAbility(fakeAbility({.limitType = "LIMIT_TEA"}), *hero);

    EXPECT_EQ(ability->limitProgress(), 0);
    EXPECT_THAT(abilities().getActiveAbiliteisForPlayer(*hero), ElementsAre(ability));
    EXPECT_TRUE(host().system().traced("Limited ability list is not initialized for limitType: LIMIT_TEA"));
}

TEST_F(Abilities, ModifiersAreSummedWithTheirSignsUnchanged) {
    const struct {
        std::vector<AbilityModifier> modifiers;
        int curse;
        // All rows start from 10. A '-' adds its parameter just as '+' does: 10 + 3 + 2 = 15. In
        // the fourth row the factor -3 leaves nothing of the 10 instead of a negative value, so 4
        // remains. In the last row the player is cursed, so cursedParam replaces param, 10 - 1 =
        // 9, and '=' changes nothing.
        double result;
    } cases[]{
        {{}, 0, 10},
        {{modifier("+", 3), modifier("-", 2)}, 0, 15},
        {{modifier("*", 0.5), modifier("/", 0.5), modifier("%", 1)}, 0, 21},
        {{modifier("*", -3), modifier("+", 4)}, 0, 4},
        {{modifier("+", 3, -1), modifier("=", 7)}, 2, 9},
    };
    for (const auto& [modifiers, curse, result] : cases) {
        const auto ability = fakeAbility({.conditions = {{"CONDITION_HEAL"}}, .modifiers = modifiers});
        abilities().addPassiveAbility(ability, *hero);
        hero->setCurse(curse);
        EXPECT_EQ(abilities().updateModifiers(*hero, "CONDITION_HEAL", 10), result);
        EXPECT_EQ(abilities().updateModifiers(*hero, "CONDITION_TURN_END", 10), 10);
        // Without the removal the modifiers of this row would also count in the next one.
        abilities().removeAbility(ability, *hero);
    }
}

TEST_F(Abilities, AMatchRunsTheActionsOfAbilitiesThatWaitForItsColour) {
    const auto onBlue = create<RecordingAction>(minigame());
    abilities().addPassiveAbility(fakeAbility({.conditions = {{"CONDITION_BLOCKS_MATCHED", "blue"}},
                                               .modifiers = {modifier("+", 5)},
                                               .actions = {onBlue}}),
                                  *hero);

    feed("brb");
    level->play(RED_MOVE);
    // Neither a red match nor a destruction requested directly for one block may start the action.
    minigame().engine().requestDestruction({{block(0, 0)}});
    feed("r");
    level->waitUntilSettled();
    EXPECT_THAT(onBlue->runs, IsEmpty());

    feed("ryb");
    level->play(BLUE_MOVE);
    ASSERT_THAT(onBlue->runs, SizeIs(1));
    // The action is handed the 5 of the ability's modifier and the player who owns the ability.
    EXPECT_EQ(onBlue->runs[0]["value"], 5);
    EXPECT_EQ(onBlue->runs[0]["owner"].object<Player>(), hero);
}

TEST_F(Abilities, ATurnStartUpdatesSuspendsAndTriggersWhatWasQueued) {
    const auto own = fakeAbility({.updateType = "UPDATE_TURNS", .limitType = "LIMIT_TURNS", .limitValue = 5});
    const auto hostile = fakeAbility({.updateType = "UPDATE_TURNS", .limitType = "LIMIT_MOVES", .limitValue = 5});
    const auto queued = fakeAbility();
    abilities().addLimitedAbility(own, *hero);
    abilities().addLimitedAbility(hostile, *rival);
    abilities().addToActivateOnEndOfTurnList(queued);
    // Queued twice and followed by two turn starts, the ability is still updated once: a duplicate
    // is not kept, and the entry is gone after its run.
    abilities().addToActivateOnEndOfTurnList(queued);

    minigame().newTurnStart();
    // At a turn start the ability of hero is updated and continued, while the one of rival is
    // suspended and not updated.
    EXPECT_THAT(own->calls, ElementsAre("update", "continue"));
    EXPECT_THAT(hostile->calls, ElementsAre("suspend"));
    minigame().newTurnStart();
    EXPECT_THAT(queued->calls, ElementsAre("update"));
}

} // namespace
} // namespace test
