/*
 * Runs small state machines described in JSON through the manager and checks when they change
 * state, what that costs and yields, and how they are saved, restored and restarted. A test builds
 * its machine with runMachine, drives it with clicks, gains and time, and then reads its state,
 * data, log or events. Events from a machine and from the bus land in the one list heard, so their
 * order across both can be compared.
 */
#include "../FrameworkTest.h"

#include "platform/core/Json.h"
#include "socialTemplate/stateMachine/StateMachineJSONParser.h"
#include "utils/Debug.h"

using namespace platform;
using namespace socialTemplate;
using test::json;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Both ways out of "open" wait for the same click and differ in price, so the money at hand
// decides which one fires; "dear" stands first and would win if both could be paid.
constexpr std::string_view SHOP = R"({"initialState": "open", "initialData": {"visits": 0}, "states": {
    "open": {"transitions": [
        {"to": "dear", "condition": {"action": "click", "target": "buy*"}, "cost": [{"typeId": "gems", "value": 9}]},
        {"to": "cheap", "condition": {"action": "click", "target": "buy*"}, "cost": [{"typeId": "gold", "value": 2}],
         "reward": [{"typeId": "bread", "value": 10, "rewardFullTime": 4000}, {"typeId": "gems", "value": 10}]}]},
    "dear": {},
    "cheap": {"transitions": [
        {"name": "leave", "to": "open", "condition": [{"action": "get", "target": "money", "value": 5},
                                                      {"action": "wait", "value": 1000}]}]}}})";

/// Goes from "a" to "b" on any gain of bread, and stays there.
constexpr std::string_view WATCHER = R"({"initialState": "a", "states": {
    "a": {"transitions": [{"to": "b", "condition": {"action": "get", "target": "bread"}}]}, "b": {}}})";

class Machines : public test::FrameworkTest {
protected:
    Machines() { start(); }

    static std::string stateOf(const StateMachinePtr& machine) { return machine->currentState()->name(); }
};

TEST_F(Machines, TheFirstTransitionThatHoldsAndCanBePaidFires) {
    const auto shop = runMachine(SHOP);
    overhear(bus(), {"SMStateChanged"});
    overhear(*shop, {"SMStateChanged", "SMStateUpdated", "SMConditionProgress"});
    // The click meets both conditions, but neither price can be paid yet, so the machine reports
    // progress and stays in "open".
    click("m", "buy");
    EXPECT_THAT(heard, ElementsAre("SMConditionProgress", "SMStateUpdated"));
    heard.clear();

    host.advance(1);
    // The click is remembered, so the gold alone completes the transition: 3 given less the cost
    // of 2 leaves 1.
    give("gold", 3);
    EXPECT_THAT(heard, ElementsAre("SMStateChanged cheap open", "SMStateChanged cheap", "SMConditionProgress"));
    EXPECT_EQ(count("gold"), 1);
    // The bread grows with time: 1000 of 4000 ms gives a quarter of 10, which is 2.5 and comes out
    // as 3. The gems have no rewardFullTime and come in full.
    EXPECT_EQ(shop->getStateByName("open")->getTransitionByName("cheap")->finalReward()->entriesText(),
              "[3*bread],[10*gems]");
    // The transition works out its reward without crediting it, so the bread count is still 0.
    EXPECT_EQ(count("bread"), 0);
}

TEST_F(Machines, AConditionThatHoldsOnEntryFiresOnTheNextAction) {
    give("gold", 1);
    const auto machine = runMachine(R"({"initialState": "a", "states": {
        "a": {"transitions": [{"to": "b", "condition": {"action": "has", "target": "gold"}}]},
        "b": {"transitions": [{"to": "c", "condition": {"action": "has", "target": "gold"}}]}, "c": {}}})");
    // A second passes without the held condition firing; it takes an action, even one that matches
    // nothing here. That one action moves the machine a single step, to "b", although the
    // condition in "b" holds too.
    host.advance(1);
    EXPECT_EQ(stateOf(machine), "a");
    click("other", "thing");
    EXPECT_EQ(stateOf(machine), "b");
}

TEST_F(Machines, LootingChangesTheFinalRewardButNeverTheDescribedOne) {
    const auto shop = runMachine(SHOP);
    Transition& cheap = *shop->currentState()->getTransitionByName("cheap");
    // 4000 ms is the full rewardFullTime, so the untouched reward is 10 bread and any difference
    // below comes from looting.
    const auto finalReward = [&cheap] {
        cheap.calculateReward(0, 4000);
        return cheap.finalReward()->entriesText();
    };
    // Taking 15 from 10 bread stops at 0 instead of going negative, and 10 gems less 1 leave 9.
    cheap.decrease = {{"bread", 15}, {"gems", 1}};
    EXPECT_EQ(finalReward(), "[0*bread],[9*gems]");
    // Once total is set it is used in place of decrease: bread becomes 5, and gems, which total
    // does not name, are back at 10.
    cheap.total = {{"bread", 5}};
    EXPECT_EQ(finalReward(), "[5*bread],[10*gems]");
    shop->resetLooted();
    EXPECT_EQ(finalReward(), "[10*bread],[10*gems]");
}

TEST_F(Machines, ARestartTakesOnlyAnActiveMachineBack) {
    const auto shop = runMachine(SHOP);
    shop->setData("visits", 1);
    // In the initial state a restart does nothing, so the changed visits survive. After the move
    // to "cheap" below, it goes back to "open" and resets visits to the 0 of initialData.
    shop->restart();
    EXPECT_EQ(shop->getData("visits"), 1);

    give("gold", 2);
    click("m", "buy");
    shop->restart();
    EXPECT_EQ(shop->toString(), R"([StateMachine uid=m currentState=[State id='0' name='open'] data={"visits":0}])");
}

TEST_F(Machines, ASavedMachineGoesOnWhereItWas) {
    const auto saved = runMachine(SHOP);
    give("gold", 2);
    click("m", "buy");
    give("gold", 3);
    give("$m.visits*", 1);
    // The trip through text shows that the record survives being stored as JSON. It is taken
    // before the half second below, so that time passes while the machine is stored.
    const Value record = json(toJson(saved->serialize()));
    host.advance(0.5);

    const auto restored = runMachine(SHOP, "copy");
    ASSERT_TRUE(restored->deserialize(record));
    EXPECT_EQ(toJson(restored->serialize()), toJson(record));
    // With the 3 given before saving, these 2 reach the 5 that "leave" asks for, so only the wait
    // is still open.
    give("gold", 2);
    // The wait counts on across the save: 0.5 + 0.45 = 0.95 s is short of the 1000 ms, and the
    // last 0.05 s completes it.
    tickAfter(0.45);
    EXPECT_EQ(stateOf(restored), "cheap");
    tickAfter(0.05);
    EXPECT_EQ(stateOf(restored), "open");
    EXPECT_EQ(restored->getData("visits"), 1);
}

TEST_F(Machines, ARecordThatDoesNotFitLeavesTheStateAlone) {
    const auto shop = runMachine(SHOP);
    // The records go wrong at growing depth: no record at all, a state that the machine does not
    // have, and a known state with an unknown transition. Both readers have to refuse before they
    // move the machine.
    for (const auto* record : {"null", R"({"currentStateName": "gone", "state": {"gone": {}}})",
                               R"({"currentStateName": "cheap", "currentStateTransitions": [{"name": "gone"}],
                                   "state": {"cheap": {"leave": "no list"}}})"}) {
        EXPECT_FALSE(shop->deserialize(json(record), true)) << record;
        EXPECT_FALSE(shop->deserialize2(json(record), true)) << record;
        EXPECT_EQ(stateOf(shop), "open");
    }
    EXPECT_TRUE(logged("machine 'm' - stored transition have invalid name - mismath with definition."));
}

TEST_F(Machines, ADescriptionKeepsWhatIsValid) {
    EXPECT_FALSE(StateMachineJSONParser::parseWithString(bank(), "not JSON", "m"));
    EXPECT_FALSE(StateMachineJSONParser::parseWithString(bank(), R"({"initialState": "b", "states": {"a": {}}})", "m"));
    EXPECT_TRUE(logged("invalid input data. Invalid initial state name."));

    // A number and its text count as the same name, so initialState 1 finds "1". State "0" has no
    // description but still exists as a target.
    const auto machine = runMachine(R"({"initialState": 1, "states": {"0": null, "1": {"transitions": [
        {"to": "0"}, {"to": "nowhere", "condition": 1}, {"to": 0, "condition": 1, "cost": [], "reward": 1}, 7]}}})");
    // Of the four entries one is left: "0" and 0 collide, since an unnamed transition takes the
    // name of its target, "nowhere" is no state, and 7 is no object.
    const auto transitions = machine->currentState()->transitions();
    ASSERT_EQ(transitions.size(), 1u);
    EXPECT_EQ(transitions[0]->id(), 0);
    // With nothing to pay there is no cost object at all, whereas a reward without entries is
    // still an object that can be read.
    EXPECT_FALSE(transitions[0]->cost());
    EXPECT_THAT(transitions[0]->reward()->list, IsEmpty());
    EXPECT_TRUE(logged("Description for state '0' is missing."));
    EXPECT_TRUE(logged("Name 'nowhere' is not valid state name."));
    EXPECT_TRUE(logged("data.Transition names collision for name '0' in state 2 in machine 'm'."));
    EXPECT_EQ(utils::Debug::dumpInfoToString(), "");
}

TEST_F(Machines, ActionsRaisedInsideAnUpdateAreHandedOutAfterItInOrder) {
    const auto first = runMachine(WATCHER, "first");
    const auto second = runMachine(R"({"initialState": "a", "states": {
        "a": {"transitions": [{"to": "b", "condition": {"action": "get", "target": "bread"}}]},
        "b": {"transitions": [{"to": "c", "condition": {"action": "click", "target": "one*"}}]},
        "c": {"transitions": [{"to": "d", "condition": {"action": "click", "target": "two*"}}]}, "d": {}}})");
    // The clicks are raised while the bread is still being handed out. Sent at once, "one" could
    // reach the second machine in "a", where nothing waits for it, and be lost; queued, they find
    // it in "b" and then in "c".
    first->addListener("SMStateChanged", this, [] {
        click("m", "one");
        click("m", "two");
    });
    overhear(*second, {"SMStateChanged"});
    overhear(bus(), {"QUEUE_EMPTY"});
    give("bread", 1);

    EXPECT_THAT(heard, ElementsAre("SMStateChanged b", "SMStateChanged c", "SMStateChanged d", "QUEUE_EMPTY"));
}

TEST_F(Machines, JoiningDuringAnActionMissesItAndLeavingTakesEffectAtOnce) {
    const auto first = runMachine(WATCHER, "first");
    const auto leaver = runMachine(WATCHER, "leaver");
    const auto last = runMachine(WATCHER, "last");
    StateMachinePtr joiner;
    // This runs in the middle of handing out the bread, and only once, because "b" has no way out.
    first->addListener("SMStateChanged", this, [&] {
        machines().unsubscribe(first);
        machines().unsubscribe(leaver);
        joiner = runMachine(WATCHER, "joiner");
        EXPECT_EQ(machines().debugListActiveStateMachines(), "joiner [1] (waiting)\nlast [0]");
    });

    give("bread", 1);
    // The leaver misses the bread although it was subscribed when the action began, last still
    // gets it, and the joiner has to wait for the next one.
    EXPECT_EQ(stateOf(leaver) + stateOf(last) + stateOf(joiner), "aba");
    give("bread", 1);
    EXPECT_EQ(stateOf(leaver) + stateOf(joiner), "ab");
    EXPECT_FALSE(logged("ERROR"));
}

TEST_F(Machines, ADisabledManagerDropsActionsAndASuspendedOneKeepsThem) {
    const auto machine = runMachine(WATCHER);
    machines().disable();
    give("bread", 1);
    // Enabling brings nothing back: the suspend and wakeup that follow would hand out a kept
    // action, yet the machine stays in "a".
    machines().enable();
    machines().suspend();
    machines().wakeup();
    EXPECT_EQ(stateOf(machine), "a");

    // A wakeup without a suspend before it is logged and otherwise ignored; the manager can still
    // be suspended afterwards.
    machines().wakeup();
    EXPECT_TRUE(logged("Internal error - this method should not be called."));
    machines().suspend();
    give("bread", 1);
    EXPECT_EQ(stateOf(machine), "a");
    machines().wakeup();
    EXPECT_EQ(stateOf(machine), "b");
}

TEST_F(Machines, ThereIsOneManagerAtATime) {
    EXPECT_THROW(create<StateMachineManager>(bus(), bank()), std::logic_error);
    // After clean there is no instance to ask for until a new manager is created, which then takes
    // the single place.
    machines().clean();
    EXPECT_THROW(StateMachineManager::instance(), std::logic_error);
    const auto next = create<StateMachineManager>(bus(), bank());
    EXPECT_EQ(&machines(), next.get());
}

} // namespace
