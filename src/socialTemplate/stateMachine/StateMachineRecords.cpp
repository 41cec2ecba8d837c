// Saving and restoring a machine.
#include "socialTemplate/stateMachine/StateMachine.h"

#include "socialTemplate/stateMachine/Complaints.h"
#include "utils/Collections.h"
#include "utils/Debug.h"

#include <fmt/format.h>

using namespace platform;
using namespace utils;

namespace socialTemplate {
namespace {

void reportMismatch(std::string_view uid, std::string_view what) {
    refuseRecord(fmt::format("Can't deserialize data for machine '{}' - {} - mismath with definition.", uid, what));
}

} // namespace

// Saves conditions for the current state only, matched by transition name when read back.
// "activated" holds the enabled flag, not active(). The data is cloned, so later changes to the
// variables don't reach the record.
Value StateMachine::serialize() const {
    const Value transitions = Value::list();
    for (const auto& transition : _currentState->transitions())
        transitions.push(
            Value::map({{"name", transition->name()}, {"condition", transition->condition().serialize()}}));
    return Value::map({
        {"activated", _enabled},
        {"data", ObjectUtil::clone(_data)},
        {"currentStateName", _currentState->name()},
        {"currentStateTransitions", transitions},
    });
}

// Takes over the enabled flag and the data first, whether or not the state can then be restored;
// only the current state depends on the result. The flag is set directly, without enable(), and
// the queue is not touched.
bool StateMachine::deserialize(const Value& record, bool quiet) {
    _enabled = record["activated"].toBool();
    _data = ObjectUtil::clone(record["data"]);

    // Brings the list into the name and condition pairs that restoreState() shares with the other
    // format.
    Value::Entries conditions;
    for (const Value& transition : record["currentStateTransitions"].items())
        conditions.emplace_back(transition["name"].textOr(), transition["condition"]);
    const StatePtr state = restoreState(record["currentStateName"].textOr(), conditions, quiet);
    if (state)
        _currentState = state;
    return state != nullptr;
}

// Nothing but the conditions is touched until the state has been accepted, so a refused record
// leaves the queue, the data and the active flag as they were.
bool StateMachine::deserialize2(const Value& record, bool quiet) {
    if (!quiet && !_enabled)
        Debug::error("Deserialization has not any sense. Machine must be enabled.");

    const Value::Entries states = record["state"].entries();
    // Only the first state in the map is read. An empty map is left to the name check in
    // restoreState().
    const auto [name, conditions] = states.empty() ? Value::Entry() : states.front();
    const StatePtr state = restoreState(name, conditions.entries(), quiet);
    if (!state)
        return false;
    restoreTasks(*state, record["queue"]);

    _active = true;
    // The old state is kept to choose the event: coming back to the same state counts as an
    // update, not as a change.
    const StatePtr before = std::exchange(_currentState, state);
    state->stateEnterAfterDeserialize();
    _data = ObjectUtil::clone(record["data"]);
    if (!quiet)
        send(state == before ? StateMachineEvent::STATE_UPDATED : StateMachineEvent::STATE_CHANGED);
    // Nothing was finished before this, so the first task starts at its stored timestamp: one
    // saved with 500 counts from 500, however much later it is loaded.
    if (!_runningTask && !_waitingTasks.empty())
        processNextQueueTask();
    return true;
}

// Stops at the first unknown transition or refused condition, and those restored before it keep
// their new values. Transitions that the record does not mention stay as they are.
StatePtr StateMachine::restoreState(std::string_view name, const Value::Entries& conditions, bool quiet) {
    const StatePtr state = getStateByName(name);
    if (!state) {
        reportMismatch(_uid, "stored current state name is invalid");
        return nullptr;
    }
    if (state != _currentState && !quiet) {
        // Activation comes before the records are read, so that the saved progress is written over
        // whatever activating sets up.
        _currentState->deactivateConditions();
        state->activateConditions();
    }
    for (const auto& [transitionName, record] : conditions) {
        const auto transition = state->getTransitionByName(transitionName);
        if (!transition)
            reportMismatch(_uid, "stored transition have invalid name");
        if (!transition || !transition->condition().deserialize(record))
            return nullptr;
    }
    return state;
}

// Rebuilds the waiting tasks from names, without starting any; the caller does that once the state
// is in place. The previous tasks are dropped without refunds, as the record replaces them.
void StateMachine::restoreTasks(const State& state, const Value& records) {
    dropTasks();
    for (const Value& record : records.items()) {
        const auto enter = state.getTransitionByName(record["start"].textOr());
        const StatePtr producing = enter ? getStateById(enter->nextStateId()) : nullptr;
        // The stored state must still be the one that the enter transition leads to. If the
        // definition has since sent it elsewhere, an exit of the same name there is not accepted.
        const auto exit = producing && record["state"] == producing->name()
                              ? producing->getTransitionByName(record["action"].textOr())
                              : nullptr;
        if (exit) {
            appendTask(*enter, *exit, record.get("timestamp", 0).toNumber());
            continue;
        }
        // The task was paid for when it was queued, so its cost goes back as long as the enter
        // transition is still known; without that there is no cost to look up.
        if (enter)
            refundQueueTaskCost(*enter);
        Debug::error(
            fmt::format("State machine queue element {} is broken, will be removed from queue.", _waitingTasks.size()));
    }
}

} // namespace socialTemplate
