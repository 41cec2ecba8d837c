// A machine's production queue. Every payment, refund and event here can run listeners that change the queue in turn.
#include "socialTemplate/stateMachine/StateMachine.h"

#include "socialTemplate/resources/ResourceManager.h"
#include "socialTemplate/stateMachine/Complaints.h"
#include "utils/Debug.h"

#include <fmt/format.h>

#include <algorithm>

using namespace platform;
using namespace utils;

namespace socialTemplate {
namespace {

// Takes the first match in the state's own order; neither of the two kinds of waiting is
// preferred.
TransitionPtr findDefaultExitTransition(const State& producing) {
    for (const auto& exit : producing.transitions())
        if (exit->waitsOnlyForAction(GameActionNames::WAIT_ABSOLUTE) ||
            exit->waitsOnlyForAction(GameActionNames::WAIT_RELATIVE))
            return exit;
    return nullptr;
}

} // namespace

// Looks at the way out, then the way back, then the price, and changes nothing. The exit must lead
// to the current state because the machine never really leaves it: the producing state is only
// looked up for its transitions.
bool StateMachine::queueCanPut(std::string_view enterName, std::string_view exitName) {
    const auto enter = _currentState->getTransitionByName(enterName);
    if (!enter)
        return refuse(fmt::format("Invalid enter transition name: '{}'.", enterName));
    if (!getStateById(enter->nextStateId()))
        return refuse("Transition can't be used. Transition target is not defined.");
    const auto exit = findExitTransition(enterName, exitName);
    if (!exit)
        return refuse(fmt::format("Invalid exit transition name: '{}'.", exitName));
    if (exit->nextStateId() != _currentState->id())
        return refuse("Invalid exit transition. Exit transition must lead to current state.");
    return bank().checkCost(enter->cost());
}

bool StateMachine::queuePut(std::string_view enterName, std::string_view exitName) {
    // Looked up before the check so that the complaint can name the default exit too. Past the
    // check it can't be null.
    const auto exit = findExitTransition(enterName, exitName);
    if (!queueCanPut(enterName, exitName))
        return refuse(fmt::format("Can't put in state machine '{}' queue task '{}' -> '{}'", _uid, enterName,
                                  exit ? exit->name() : exitName));

    const auto enter = _currentState->getTransitionByName(enterName);
    // Queued before it is paid for, so that listeners to the payment already find the task in the
    // queue. One of them may even get it started, which is why the test below looks at both the
    // running and the waiting tasks afresh.
    appendTask(*enter, *exit, ResourceManager::getTimestamp());
    bank().payWithCost(enter->cost());
    if (!_runningTask && !_waitingTasks.empty())
        processNextQueueTask();
    return true;
}

// Holds the task by its own pointer, since the refund can make the queue let go of it. If the
// running task is removed, the next one starts before QUEUE_TASK_REMOVED is sent, and the number
// in that event is the one asked for, not a current position.
void StateMachine::queueRemove(int taskNumber) {
    const TaskPtr task = taskAt(taskNumber);
    if (!task) {
        Debug::error("Invalid task number.");
        return;
    }
    refundQueueTaskCost(*task->enterTransition);
    // The refund may have moved the queue on, so the task is not necessarily where it was.
    if (task == _runningTask)
        cancelCurrentQueueTask();
    else
        std::erase(_waitingTasks, task);
    send(StateMachineEvent::QUEUE_TASK_REMOVED, task->enterTransition, taskNumber);
}

// Removing task 0 moves the next one into its place, so the loop reaches them all. With A, B and C
// queued, B and C are each started briefly before their own removal, and listeners hear of it.
void StateMachine::queueEmpty() {
    while (_runningTask)
        queueRemove(0);
}

void StateMachine::queueVisit(const QueueVisitor& visitor) const {
    // Walks over a copy, so the visitor may change the queue; the running flag is worked out at
    // the moment of each call.
    for (const TaskPtr& task : tasks())
        visitor(*task->enterTransition, *task->exitTransition, task == _runningTask);
}

std::vector<std::string> StateMachine::getQueuedEnterTransitionNames() const {
    std::vector<std::string> names;
    for (const TaskPtr& task : tasks())
        names.push_back(task->enterTransition->name());
    return names;
}

TransitionPtr StateMachine::getQueuedEnterTransitionForTaskAtIndex(int taskNumber) const {
    const TaskPtr task = taskAt(taskNumber);
    return task ? task->enterTransition : nullptr;
}

TransitionPtr StateMachine::getQueuedExitTransitoonForTaskAtIndex(int taskNumber) const {
    const TaskPtr task = taskAt(taskNumber);
    return task ? task->exitTransition : nullptr;
}

double StateMachine::getCurrentQueueTaskRemainingTime() const {
    return _runningTask ? _runningTask->exitTransition->remainingTime() : NOT_A_NUMBER;
}

// Waiting task i of the deque has number i + 1. While nothing is running the list is empty, even
// if tasks have been queued but not started yet.
std::vector<StateMachine::TaskPtr> StateMachine::tasks() const {
    if (!_runningTask)
        return {};
    std::vector all{_runningTask};
    all.insert(all.end(), _waitingTasks.begin(), _waitingTasks.end());
    return all;
}

StateMachine::TaskPtr StateMachine::taskAt(int taskNumber) const {
    const auto all = tasks();
    return taskNumber >= 0 && taskNumber < std::ssize(all) ? all[taskNumber] : nullptr;
}

// Follows the enter transition to the state it leads to and looks for the way back there. Null if
// the enter transition, its target or the exit is unknown.
TransitionPtr StateMachine::findExitTransition(std::string_view enterName, std::string_view exitName) const {
    const auto enter = _currentState->getTransitionByName(enterName);
    const StatePtr producing = enter ? getStateById(enter->nextStateId()) : nullptr;
    if (!producing)
        return nullptr;
    return exitName.empty() ? findDefaultExitTransition(*producing) : producing->getTransitionByName(exitName);
}

// The task gets clones, so that two tasks queued by the same names don't share transition objects
// with each other or with the states. The timestamp is the earliest time at which the task may
// start.
void StateMachine::appendTask(Transition& enter, Transition& exit, double timestamp) {
    _waitingTasks.push_back(std::make_shared<QueueTask>(QueueTask{enter.clone(), exit.clone(), timestamp}));
}

// Needs a running task. The current state's conditions still take in the action, so they keep
// counting during production, but none of their transitions is fired here.
void StateMachine::updateQueue(const GameAction& action) {
    bool changed = false;
    bool progressed = false;
    for (const auto& transition : _currentState->transitions()) {
        // With |= the right side always runs, so every condition sees the action; || would stop at
        // the first change.
        changed |= transition->condition().update(action);
        progressed |= transition->condition().conditionProgress();
    }

    // An own pointer keeps the transition alive while listeners replace or drop the running task.
    const TransitionPtr exit = _runningTask->exitTransition;
    const bool exitChanged = exit->condition().update(action);
    // Asks whether the condition holds, not whether it changed, so an exit that was already
    // fulfilled also moves the queue on.
    if (exit->condition().isFulfilled())
        processNextQueueTask();
    else if (exitChanged)
        send(StateMachineEvent::QUEUE_TASK_UPDATED, exit, 0);

    if (changed || exitChanged)
        send(StateMachineEvent::STATE_UPDATED);
    if (progressed)
        send(StateMachineEvent::CONDITION_PROGRESS);
}

// Ends the running task, if there is one, and starts the first waiting one. The successor is put
// in place before the reward and the events, so listeners find the queue already moved on, and
// comparing with it afterwards shows whether they changed it.
void StateMachine::processNextQueueTask() {
    TaskPtr next;
    if (!_waitingTasks.empty()) {
        next = _waitingTasks.front();
        _waitingTasks.pop_front();
    }
    const TaskPtr finished = std::exchange(_runningTask, next);
    // Without a finished task the end time is minus infinity, so the maximum below falls back to
    // the task's own timestamp.
    const double endTime = finished ? finishTask(*finished) : -std::numeric_limits<double>::infinity();
    // A listener that has put or cancelled a task meanwhile has done the rest already.
    if (_runningTask != next)
        return;
    if (!next) {
        send(StateMachineEvent::QUEUE_ALL_TASKS_DONE);
        return;
    }

    ICondition& condition = next->exitTransition->condition();
    if (_enabled)
        condition.activate();
    // Tasks run back to back, however late the action that ended the last one came.
    condition.setStartTimestamp(std::max(endTime, next->timestamp));
    send(StateMachineEvent::QUEUE_TASK_STARTED, next->enterTransition, 0);
}

double StateMachine::finishTask(const QueueTask& task) {
    // Read first, before the condition is deactivated and before any listener runs.
    const double endTime = task.exitTransition->getEndingTime();
    if (_enabled)
        task.exitTransition->condition().deactivate();
    bank().addReward(task.exitTransition->reward());
    send(StateMachineEvent::QUEUE_TASK_DONE, task.enterTransition, 0);
    bank().announce(StateMachineEvent(StateMachineEvent::QUEUE_TASK_DONE, this, task.enterTransition, 0));
    return endTime;
}

// Needs a running task. It is cleared before the queue moves on, so that processNextQueueTask()
// finds nothing to finish and pays no reward.
void StateMachine::cancelCurrentQueueTask() {
    if (_enabled)
        _runningTask->exitTransition->condition().deactivate();
    _runningTask.reset();
    // No end time is passed on here, so the next task would start at the time it was queued.
    // Queued at 110 and moved up by a cancel at 150, it would be credited with 40 it never ran;
    // the new timestamp makes it start at 150.
    if (!_waitingTasks.empty())
        _waitingTasks.front()->timestamp = ResourceManager::getTimestamp();
    processNextQueueTask();
}

// A refund is paid out as a reward; a transition without a cost gives nothing back.
void StateMachine::refundQueueTaskCost(Transition& enter) {
    if (const TypeValueList* cost = enter.cost())
        bank().addReward(cost);
}

// Silent: no refunds, no events, and the conditions are not deactivated.
void StateMachine::dropTasks() {
    _runningTask.reset();
    _waitingTasks.clear();
}

} // namespace socialTemplate
