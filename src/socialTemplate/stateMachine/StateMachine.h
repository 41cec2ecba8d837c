#pragma once

#include "platform/core/EventDispatcher.h"
#include "socialTemplate/stateMachine/StateMachineEvent.h"
#include "socialTemplate/stateMachine/stateMachineComponents/QueueTask.h"
#include "socialTemplate/stateMachine/stateMachineComponents/State.h"

#include <deque>

namespace socialTemplate {

class ResourceManager;

/// A data-driven state machine. On each game action, the first transition of the current state whose condition holds
/// and whose cost can be paid fires; nothing fires on entering a state. The machine pays the cost, but only works the
/// reward out: paying that is up to whoever listens.
///
/// It also runs a production queue. A task leaves the current state by one transition and comes back by another; it is
/// paid for when queued and rewarded when the way back opens. No transition fires while a task is running.
/// Tasks are numbered from 0, the running one.
class StateMachine : public platform::EventDispatcher {
public:
    using QueueVisitor = std::function<void(const Transition& enter, const Transition& exit, bool running)>;

    StateMachine(std::string uid, std::vector<StatePtr> states, int initialStateId = 0,
                 platform::Value initialData = nullptr);

    const std::string& uid() const { return _uid; }
    /// The bank that it was given on subscription, or null.
    std::shared_ptr<ResourceManager> resourceManager() const { return _bank.lock(); }
    void setResourceManager(std::weak_ptr<ResourceManager> bank) { _bank = std::move(bank); }

    /// While enabled, the conditions count and updates are accepted. A destroyed machine cannot be enabled.
    bool isEnabled() const { return _enabled; }
    void enable();
    void disable();
    bool destroyed() const { return _destroyed; }
    void setDestroyed(bool destroyed) { _destroyed = destroyed; }
    /// Clears the destroyed flag, and the reward overrides of every transition.
    void resetLooted();

    /// A machine is active from the first time that one of its conditions changes or holds.
    bool active() const { return _active; }
    void activate() { _active = true; }
    void destroy() { _active = false; }
    /// Takes an active machine back to its start. Its tasks are dropped without refunds.
    void restart();
    /// Disable the machine first.
    void clean();

    /// Without an action, the first transition that holds already and can be paid fires.
    void update(const GameAction* action);

    const StatePtr& currentState() const { return _currentState; }
    std::vector<StatePtr> statesCopy() const { return _states; }
    StatePtr getStateByName(std::string_view name) const;
    StatePtr getStateById(int id) const;

    platform::Value getData(std::string_view name, platform::Value fallback = nullptr) const;
    void setData(std::string_view name, platform::Value value) { _data.set(name, std::move(value)); }

    // The production queue. Without an exit name, the way back is the first one that only waits for time.

    bool queueCanPut(std::string_view enterName, std::string_view exitName = {});
    bool queuePut(std::string_view enterName, std::string_view exitName = {});
    /// Both refund what the tasks cost.
    void queueRemove(int taskNumber);
    void queueEmpty();

    bool isLockedByQueue() const { return _runningTask != nullptr; }
    int queueLength() const { return static_cast<int>(tasks().size()); }
    void queueVisit(const QueueVisitor& visitor) const;
    std::vector<std::string> getQueuedEnterTransitionNames() const;
    /// Null when there is no such task.
    TransitionPtr getQueuedEnterTransitionForTaskAtIndex(int taskNumber) const;
    TransitionPtr getQueuedExitTransitoonForTaskAtIndex(int taskNumber) const;
    TransitionPtr getQueueCurrentTaskEnterTransition() const { return getQueuedEnterTransitionForTaskAtIndex(0); }
    TransitionPtr getQueueCurrentTaskExitTransition() const { return getQueuedExitTransitoonForTaskAtIndex(0); }
    /// NaN when no task is running.
    double getCurrentQueueTaskRemainingTime() const;

    // Records. A quiet restore activates no conditions and announces nothing. A failed one keeps the current state.

    /// The state, its conditions and the variables; not the queue.
    platform::Value serialize() const;
    bool deserialize(const platform::Value& record, bool quiet = false);
    /// Reads {data, state: {stateName: {transitionName: condition}}, queue: [{start, state, action, timestamp}]}.
    bool deserialize2(const platform::Value& record, bool quiet = false);

    std::string toString() const;
    /// Every state and transition, one to a line.
    std::string dump() const;

private:
    using TaskPtr = std::shared_ptr<QueueTask>;

    ResourceManager& bank() const;
    void send(std::string_view type, TransitionPtr transition = nullptr, int taskNumber = -1);
    void tryTransitions(const GameAction* action);
    void fire(const TransitionPtr& transition, const GameAction* action);

    std::vector<TaskPtr> tasks() const;
    TaskPtr taskAt(int taskNumber) const;
    TransitionPtr findExitTransition(std::string_view enterName, std::string_view exitName) const;
    void appendTask(Transition& enter, Transition& exit, double timestamp);
    void updateQueue(const GameAction& action);
    void processNextQueueTask();
    /// Returns the time at which the task was due.
    double finishTask(const QueueTask& task);
    void cancelCurrentQueueTask();
    void refundQueueTaskCost(Transition& enter);
    void dropTasks();

    /// Restores the conditions of the named state, by transition name, and returns it; null on any mismatch.
    StatePtr restoreState(std::string_view name, const platform::Value::Entries& conditions, bool quiet);
    void restoreTasks(const State& state, const platform::Value& records);

    std::string _uid;
    std::vector<StatePtr> _states;
    StatePtr _initialState;
    StatePtr _currentState;
    platform::Value _initialData;
    platform::Value _data;
    std::weak_ptr<ResourceManager> _bank;
    TaskPtr _runningTask;
    std::deque<TaskPtr> _waitingTasks;
    bool _enabled = false;
    bool _active = false;
    bool _destroyed = false;
};

using StateMachinePtr = std::shared_ptr<StateMachine>;

} // namespace socialTemplate
