/*
 * Checks condition trees from their JSON description to the moment they hold. A leaf is built,
 * activated and then fed game actions, and it compares a current value with a target value; lists
 * join leaves with "and", an "or" key with "or". Progress can be saved and loaded again. The last
 * test covers the lookups and quick checks that work on the bank and the running machines without
 * a tree.
 */
#include "../FrameworkTest.h"

#include "platform/core/Json.h"
#include "socialTemplate/stateMachine/StateMachineUtils.h"
#include "socialTemplate/stateMachine/conditions/Condition.h"
#include "socialTemplate/stateMachine/conditions/ConditionFactory.h"

using namespace platform;
using namespace socialTemplate;
using namespace socialTemplate::GameActionNames;
using test::json;

namespace {

class Conditions : public test::FrameworkTest {
protected:
    // The bank has to exist before a condition is built or activated, since both helpers and tests
    // rely on it.
    Conditions() { start(); }

    // The owner "m" completes targets that name a variable without a machine, so "b*" becomes
    // "$m.b*". The description must yield a condition, because the result is used without a null
    // check.
    static ConditionPtr activated(std::string_view description) {
        auto condition = ConditionFactory::constructCondition(bank(), json(description), "m");
        condition->activate();
        return condition;
    }

    static GameAction adding(ActionId id, const std::string& target, double amount) {
        return GameAction::createWithSingleData(id, target, amount, GameActionData::CHANGE_TYPE_ADD);
    }
};

TEST_F(Conditions, AreBuiltFromDescriptionsAndBrokenLeavesNeverHold) {
    // A tree prints a leaf as action number, target, current value, comparator and target value.
    // An "or" with one child shrinks to that child. A broken leaf stays in place as "false",
    // whereas a group left with no children gives no condition at all.
    const struct {
        std::string_view description, tree, complaint;
    } cases[] = {
        {R"({"or": [{"action": "click", "target": "*"}]})", "5 $m.* 0 >= 1"},
        {R"({"or": [{"action": "wait", "value": 9}, [{"action": "has", "target": "a", "value": "b*", "comparator": "<"},
                                                     {"action": "build", "target": "$n.x*", "value": true}]]})",
         "(3 0 >= 9 or (1 a 0 < $m.b* and 8 $n.x* 0 >= NaN))"},
        {R"({"action": "Has", "target": "a"})", "false", "Invalid action name 'Has'."},
        {R"({"action": "get", "target": ""})", "false", "Broken condition. Target name is missing."},
        {"5", "false", "Broken condition. Action name is invalid."},
        {R"({"action": "click", "target": "a", "value": "b"})", "5 a 0 >= b", "Action 'click' is not supported."},
        {R"([{"or": []}, {"or": 1}])", "none", "Condition AND can't be empty."},
        {"null", "none", "Missing condition description."},
    };
    for (const auto& [description, tree, complaint] : cases) {
        host.system().clearTrace();
        const auto condition = ConditionFactory::constructCondition(bank(), json(description), "m");
        EXPECT_EQ(condition ? condition->clone()->toString() : "none", tree);
        EXPECT_TRUE(complaint.empty() ? host.system().traceLines().empty() : logged(complaint)) << description;
    }
}

TEST_F(Conditions, APlainLeafCountsTheFirstGainWhereADynamicOneCountsEveryChange) {
    give("gems", 10);
    const auto plain = activated(R"({"action": "get", "target": "gold", "value": 10})");
    const auto dynamic = activated(R"({"action": "get", "target": "gold", "value": "gems"})");
    GameAction twoGains = adding(GET_RESOURCE, "gold", 4);
    twoGains.addAdditionalData(GET_RESOURCE, "gold", 7, GameActionData::CHANGE_TYPE_ADD);

    // The plain leaf takes the first gain of an action and ignores the loss, so it stops at 4. The
    // dynamic one counts 4 + 7 - 3 = 8, and its target follows the gems from 10 down to 8. The
    // actions are passed by hand and do not touch the bank.
    for (const GameAction& action : {twoGains, adding(GET_RESOURCE, "gold", -3), adding(GET_RESOURCE, "gems", -2)}) {
        plain->update(action);
        dynamic->update(action);
    }
    EXPECT_EQ(plain->toString(), "2 gold 4 >= 10");
    EXPECT_EQ(dynamic->currentValue(), 8);
    EXPECT_EQ(dynamic->targetValue(), 8);
    EXPECT_TRUE(dynamic->isFulfilled());
    dynamic->deactivate();
    EXPECT_FALSE(dynamic->isFulfilled());
}

TEST_F(Conditions, ALockedLeafStaysFulfilledUntilItIsActivatedAgain) {
    give("gold", 12);
    const auto loose = activated(R"({"action": "has", "target": "gold", "value": 10})");
    const auto locked = activated(R"({"action": "has", "target": "gold", "value": 10, "lock": true})");
    // Both leaves must be activated before the gold is spent, so that they start out fulfilled
    // with 12.
    give("gold", -5);
    const auto spent = GameAction::createWithSingleData(HAVE_RESOURCE, "gold", 7);

    // update tells whether the fulfilment changed, not whether the condition holds: the loose leaf
    // returns true because it has just been lost.
    EXPECT_TRUE(loose->update(spent));
    EXPECT_FALSE(locked->update(spent));
    EXPECT_EQ(toJson(locked->serialize()), R"({"currentValue":12,"active":true,"fulfilled":true})");
    locked->deactivate();
    EXPECT_FALSE(locked->update(spent));
    EXPECT_TRUE(logged("Can't update condition if was not activated. [GameAction name='[ has ]'"));
    // Activating reads the bank afresh and finds 12 - 5 = 7, so the lock does not outlive this
    // call.
    locked->activate();
    EXPECT_FALSE(locked->isFulfilled());
}

TEST_F(Conditions, AWaitEndsAtItsStartPlusItsDelay) {
    const auto wait = activated(R"({"action": "wait", "value": 600})");
    const double start = ResourceManager::getTimestamp();
    EXPECT_FALSE(wait->update(GameAction::createWithSingleData(WAIT_RELATIVE, std::nullopt, start + 599)));
    EXPECT_TRUE(wait->update(GameAction::createWithSingleData(WAIT_RELATIVE, std::nullopt, start + 600)));
    // Moving the start by 100 puts the end at start + 700. The last time seen was start + 600,
    // which leaves 100.
    wait->setStartTimestamp(start + 100);
    EXPECT_FALSE(wait->isFulfilled());
    EXPECT_EQ(dynamic_cast<Condition&>(*wait).remainingValue(), 100);
}

TEST_F(Conditions, AnAndSumsAndRestoresWhereAnOrTakesTheNearestAndRefuses) {
    const std::string leaves = R"([{"action": "click", "target": "a", "value": 10},
                                   {"action": "build", "target": "b", "value": 2}])";
    const auto both = activated(leaves);
    const auto either = activated(R"({"or": )" + leaves + "}");
    GameAction action = adding(CLICK, "a", 2.5);
    action.addAdditionalData(BUILD, "b", 2.5);
    both->update(action);
    either->update(action);

    // The sum is 4 and not 5, so the two halves do not add up to a whole. The "or" reports the
    // leaf nearest to its end, which is build with its target of 2.
    EXPECT_EQ(both->currentValue(), 4);
    EXPECT_EQ(either->targetValue(), 2);
    // The "and" still needs clicks, yet it does not wait for them alone, because its build leaf
    // counts even when done. For the "or" one click leaf is enough.
    EXPECT_FALSE(both->isFulfilled() || both->waitsOnlyForAction(CLICK));
    EXPECT_TRUE(either->isFulfilled() && either->waitsOnlyForAction(CLICK));
    // The mask takes the click leaf as done, and the build leaf has already passed 2.
    EXPECT_TRUE(both->isFulfilledWithMask(MASK_FOR_CLICK_ACTION, {}));

    const auto restored = activated(leaves);
    EXPECT_FALSE(restored->deserialize(json("[{}]")));
    EXPECT_TRUE(restored->deserialize(both->serialize()));
    EXPECT_EQ(restored->toString(), both->toString());
    // An "or" refuses even the record it has just written.
    EXPECT_FALSE(either->deserialize(either->serialize()));
}

TEST_F(Conditions, ACompactRecordGivesTargetValueAndStartTime) {
    const auto wait = activated(R"({"action": "wait", "value": 600})");
    auto& leaf = dynamic_cast<Condition&>(*wait);
    EXPECT_FALSE(leaf.deserialize2(json("[]")));
    EXPECT_FALSE(leaf.deserialize2(json("{}")));

    // The key is the target value, and the text holds the current value and the start time. The
    // target fits the description, 300 + 600 = 900, while the static target stays at the delay of
    // 600.
    EXPECT_TRUE(leaf.deserialize2(json(R"([{"900": "950:300"}])")));
    EXPECT_EQ(leaf.toString(), "3 950 >= 900");
    EXPECT_EQ(leaf.staticTargetValue(), 600);
    EXPECT_EQ(leaf.deserializedEnterTimestamp(), 300);
    EXPECT_TRUE(leaf.isFulfilled());
}

TEST_F(Conditions, TargetsAreLookedUpInTheBankAndTheMachines) {
    give("gold", 4);
    runMachine(R"({"initialState": "a", "initialData": {"xp": 3}, "states": {"a": {}}})");
    const std::pair<std::string_view, double> values[] = {
        {"gold", 4},
        {"unknown", 0},
        {"$m.xp*", 3},
        {"$m.unset*", 0},
        {"$gone.xp*", NOT_A_NUMBER},
        {".", NOT_A_NUMBER},
        {"wins:ANY", NOT_A_NUMBER},
    };
    // NaN is not equal to itself, so a plain comparison would fail on the rows that expect it. An
    // unknown resource or unset variable counts as 0, but a missing machine gives NaN.
    for (const auto& [target, value] : values)
        EXPECT_THAT(StateMachineUtils::extractTargetValue(target, bank()), testing::NanSensitiveDoubleEq(value))
            << target;

    // An empty list holds and null does not. With 4 gold, a wanted value of 0 and a missing
    // comparator both still give false. So does "!=" on a missing machine, although NaN differs
    // from 1 in plain arithmetic.
    const std::pair<std::string_view, bool> checks[] = {
        {R"([{"target": "gold", "value": "4", "comparator": "="}, {"target": "$m.xp*", "value": 2, "comparator": ">"}])",
         true},
        {"[]", true},
        {"null", false},
        {R"({"target": "gold", "value": 0, "comparator": ">"})", false},
        {R"({"target": "gold", "value": 1})", false},
        {R"({"target": "$gone.xp*", "value": 1, "comparator": "!="})", false},
    };
    for (const auto& [condition, holds] : checks)
        EXPECT_EQ(StateMachineUtils::quickConditionCheck(json(condition), bank()), holds) << condition;
}

} // namespace
