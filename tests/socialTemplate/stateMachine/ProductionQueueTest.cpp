/*
 * Checks the queue in which a state machine works off production tasks one after another. Putting
 * a task pays the cost of its enter transition at once, and its exit transition pays the reward
 * when the task is done; removing a task gives the cost back. The machine itself stays in its idle
 * state meanwhile. The tests follow the gold, the remaining times in milliseconds and the events
 * recorded in heard, whose order matters.
 */
#include "../FrameworkTest.h"

#include "socialTemplate/stateMachine/StateMachineUtils.h"

using namespace platform;
using namespace socialTemplate;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A loaf takes 2 s and a cake 3 s. A gem is done at the next gain of gold.
constexpr std::string_view BAKERY = R"({"initialState": "idle", "states": {
    "idle": {"transitions": [
        {"to": "loaf", "condition": {"action": "click", "target": "loaf*"}, "cost": [{"typeId": "gold", "value": 1}]},
        {"to": "cake", "condition": {"action": "click", "target": "cake*"}, "cost": [{"typeId": "gold", "value": 2}]},
        {"to": "gem", "condition": {"action": "click", "target": "gem*"}, "cost": [{"typeId": "gold", "value": 1}]}]},
    "loaf": {"transitions": [
        {"name": "skip", "to": "idle", "condition": {"action": "click", "target": "skip*"},
         "cost": [{"typeId": "gems", "value": 10}]},
        {"name": "done", "to": "idle", "condition": {"action": "wait", "value": 2000}, "reward": [{"typeId": "bread"}]}]},
    "cake": {"transitions": [
        {"name": "skip", "to": "idle", "condition": {"action": "click", "target": "skip*"},
         "cost": [{"typeId": "gems", "condName": "done"}, {"typeId": "bread", "condName": "no such transition"}]},
        {"name": "done", "to": "idle", "condition": {"action": "wait", "value": 3000}, "reward": [{"typeId": "sword"}]},
        {"name": "burn", "to": "gem", "condition": {"action": "click", "target": "burn*"}}]},
    "gem": {"transitions": [
        {"name": "done", "to": "idle", "condition": {"action": "get", "target": "gold"}, "reward": [{"typeId": "gems"}]}]}}})";

class ProductionQueue : public test::FrameworkTest {
protected:
    // Gold comes before the machine runs, and listening starts before any task is put, so heard
    // holds the events of a test from its first task on.
    ProductionQueue() {
        start();
        give("gold", 10);
        bakery = runMachine(BAKERY);
        overhear(*bakery, {"SMQueueTaskChanged", "SMQueueTaskDone", "SMQueueTaskRemoved", "SMQueueAllTasksDone"});
    }

    StateMachinePtr bakery;
};

TEST_F(ProductionQueue, TasksRunBackToBackHoweverLateTheTickComes) {
    ASSERT_TRUE(bakery->queuePut("loaf"));
    tickAfter(0.5);
    ASSERT_TRUE(bakery->queuePut("cake"));
    EXPECT_EQ(count("gold"), 7);
    EXPECT_EQ(StateMachineUtils::getTotalTimeForQueuedTasks(*bakery), 1500 + 3000);

    // The clock is now at 3.5 s, and the loaf was due at 2 s. The cake counts from that moment and
    // not from the late tick, so it ends at 5 s and has 1500 left.
    host.advance(3);
    EXPECT_EQ(count("bread"), 0) << "Nothing ticks by itself.";
    tickAfter(0);
    EXPECT_EQ(count("bread"), 1);
    EXPECT_EQ(StateMachineUtils::getTimeForCurrentProcessedTask(*bakery), 1500);

    tickAfter(1.5);
    EXPECT_EQ(count("sword"), 1);
    EXPECT_THAT(heard, ElementsAre("SMQueueTaskChanged loaf", "SMQueueTaskDone loaf", "SMQueueTaskChanged cake",
                                   "SMQueueTaskDone cake", "SMQueueAllTasksDone"));
}

TEST_F(ProductionQueue, NoTransitionFiresWhileATaskRuns) {
    bakery->queuePut("loaf");
    // There is gold enough for a cake, so it is the running loaf that holds the transition back.
    click("m", "cake");
    EXPECT_EQ(bakery->currentState()->name(), "idle");
}

TEST_F(ProductionQueue, ARefusedTaskChangesNothing) {
    give("gold", -9);
    // One gold is left, too little for a cake. With no exit named, the transition that waits for
    // time is taken, which is "done" for a cake; a gem has none, so its exit must be given. "burn"
    // is refused because it leads to gem and not back to idle.
    const std::array<std::string_view, 3> cases[] = {
        {"pie", "", "Invalid enter transition name: 'pie'."},
        {"gem", "", "Invalid exit transition name: ''."},
        {"cake", "burn", "Exit transition must lead to current state."},
        {"cake", "", "Can't put in state machine 'm' queue task 'cake' -> 'done'"},
    };
    for (const auto& [enter, exit, complaint] : cases) {
        EXPECT_FALSE(bakery->queuePut(enter, exit));
        EXPECT_TRUE(logged(complaint)) << complaint;
    }
    bakery->queueRemove(0);
    EXPECT_TRUE(logged("Invalid task number."));
    EXPECT_EQ(count("gold"), 1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ProductionQueue, ACancelledTaskIsRefundedAndTheNextStartsThen) {
    for (const auto* name : {"loaf", "cake", "loaf"})
        bakery->queuePut(name);
    tickAfter(1);
    // The higher index goes first, as removing 0 would shift the others. Of the 4 gold paid, 2
    // come back, and the cake begins its full 3000 at the moment the first loaf is removed.
    bakery->queueRemove(2);
    bakery->queueRemove(0);

    EXPECT_THAT(bakery->getQueuedEnterTransitionNames(), ElementsAre("cake"));
    EXPECT_EQ(bakery->getCurrentQueueTaskRemainingTime(), 3000);
    EXPECT_EQ(count("gold"), 8);
}

TEST_F(ProductionQueue, TheRightTaskGoesEvenWhenItsRefundMovesTheQueue) {
    bakery->queuePut("gem", "done");
    bakery->queuePut("loaf");
    bakery->queuePut("cake");
    // The refund is a gain of gold, which finishes the gem at the front while the loaf is being
    // removed. Everything then moves up by one, so using index 1 again after the refund would hit
    // the cake.
    bakery->queueRemove(1);

    EXPECT_EQ(count("gems"), 1) << "The refund has finished the gem.";
    EXPECT_THAT(bakery->getQueuedEnterTransitionNames(), ElementsAre("cake"));
}

TEST_F(ProductionQueue, ATaskPutByAListenerOfTheLastOneStartsOnce) {
    // The listener runs while the loaf is being finished. The cake must start once, and as the
    // queue is not empty by then, SMQueueAllTasksDone is not sent.
    bakery->addListener("SMQueueTaskDone", this, [this] { bakery->queuePut("cake"); });
    bakery->queuePut("loaf");
    tickAfter(2);
    EXPECT_THAT(heard, ElementsAre("SMQueueTaskChanged loaf", "SMQueueTaskDone loaf", "SMQueueTaskChanged cake"));
}

TEST_F(ProductionQueue, IsPricedBySkipCostsWithEveryTimeSkipAt1009) {
    EXPECT_THAT(StateMachineUtils::getSkipCostForQueuedTasks(*bakery).list, IsEmpty());
    for (const auto* name : {"loaf", "cake", "loaf"})
        bakery->queuePut(name);

    // Two loaves cost 10 gems each and the cake's timed skip 1009, together 1029. Bread is priced
    // the same way, although its condName matches no transition.
    EXPECT_EQ(StateMachineUtils::getSkipCostForQueuedTasks(*bakery).entriesText(), "[1029*gems],[1009*bread]");
    EXPECT_EQ(StateMachineUtils::getSkipCostForQueuedTasks(*bakery, {{"bread"}}).entriesText(), "[1009*bread]");
}

TEST_F(ProductionQueue, SkippingRefundsEveryTaskAndClicksForThoseThatCanBeSkipped) {
    give("gems", 10);
    bakery->queuePut("cake");
    bakery->queuePut("loaf");
    heard.clear();
    overhear(bus(), {"ITEM_BUTTON_CLICKED", "OBJECT_CLICKED"});
    // The queue is emptied before the clicks go out, since no transition fires while a task runs.
    // The 10 gems cover the skip of the loaf; the cake is refunded but gets no click.
    StateMachineUtils::trySkipQueuedTasks(*bakery, bus(), bank());

    EXPECT_EQ(count("gold"), 10);
    EXPECT_THAT(heard, ElementsAre("SMQueueTaskChanged loaf", "SMQueueTaskRemoved cake", "SMQueueAllTasksDone",
                                   "SMQueueTaskRemoved loaf", "ITEM_BUTTON_CLICKED m loaf", "OBJECT_CLICKED m"));
    EXPECT_TRUE(logged("Can't skip task for enter transition 'cake', skip transition condition or cost check fail."));
}

TEST_F(ProductionQueue, IsRestoredWithItsTimesAndABrokenTaskIsRefunded) {
    host.advance(1.95);
    // The second task enters by "cake" but claims the state "loaf", so it is dropped and its 2
    // gold are paid back. Restoring the others costs nothing, which gives 10 + 2 = 12. The loaf
    // goes on with 500 left and does not begin again.
    ASSERT_TRUE(bakery->deserialize2(test::json(R"({"data": {}, "state": {"idle": {}}, "queue": [
        {"start": "loaf", "state": "loaf", "action": "done", "timestamp": 500},
        {"start": "cake", "state": "loaf", "action": "done"},
        {"start": "cake", "state": "cake", "action": "done"}]})")));

    EXPECT_TRUE(logged("State machine queue element 1 is broken, will be removed from queue."));
    EXPECT_EQ(count("gold"), 12);
    EXPECT_THAT(bakery->getQueuedEnterTransitionNames(), ElementsAre("loaf", "cake"));
    EXPECT_EQ(bakery->getCurrentQueueTaskRemainingTime(), 500);
}

} // namespace
