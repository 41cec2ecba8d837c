#pragma once

#include "platform/core/Event.h"
#include "socialTemplate/stateMachine/stateMachineComponents/Transition.h"

namespace socialTemplate {

class StateMachine;

/// Sent on the machine. A firing and a finished task are also announced on the bank's bus.
struct StateMachineEvent : platform::Event {
    /// Carries the transition that fired, or none after a restore.
    static constexpr std::string_view STATE_CHANGED = "SMStateChanged";
    /// The result of a condition changed, but the state did not.
    static constexpr std::string_view STATE_UPDATED = "SMStateUpdated";
    /// An action brought something for a target that the current state watches.
    static constexpr std::string_view CONDITION_PROGRESS = "SMConditionProgress";
    /// These three carry the task's enter transition.
    static constexpr std::string_view QUEUE_TASK_STARTED = "SMQueueTaskChanged";
    static constexpr std::string_view QUEUE_TASK_DONE = "SMQueueTaskDone";
    static constexpr std::string_view QUEUE_TASK_REMOVED = "SMQueueTaskRemoved";
    /// Carries the exit transition of the running task, whose condition changed without being met.
    static constexpr std::string_view QUEUE_TASK_UPDATED = "SMQueueTaskUpdated";
    static constexpr std::string_view QUEUE_ALL_TASKS_DONE = "SMQueueAllTasksDone";
    static constexpr std::string_view RESTART = "SMrestart";

    StateMachineEvent(std::string_view type, StateMachine* machine, TransitionPtr transition = nullptr,
                      int taskNumber = -1)
        : Event(type), stateMachine(machine), transition(std::move(transition)), taskNumber(taskNumber) {}

    StateMachine* stateMachine;
    TransitionPtr transition;
    int taskNumber;
    /// The name of the state that was left; only on the bus.
    OptionalText lastState;
};

} // namespace socialTemplate
