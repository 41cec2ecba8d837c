/*
 * Runs a machine that is in one state at a time and leaves it by the first transition whose
 * condition is fulfilled and whose cost the bank can cover. Actions arrive through update, which
 * hands them to the running task if there is one and otherwise to the current state's transitions.
 * Firing swaps the state, pays the cost and announces the change. The machine must be enabled
 * before it is updated and disabled before it is cleaned.
 */
#include "socialTemplate/stateMachine/StateMachine.h"

#include "platform/core/Json.h"
#include "socialTemplate/resources/ResourceManager.h"
#include "utils/Collections.h"
#include "utils/Debug.h"

#include <fmt/format.h>

using namespace platform;
using namespace utils;

namespace socialTemplate {
namespace {

void logStep(std::string_view message) {
    Debug::log(message, Debug::LOG_CHANNEL_STATE_MACHINES);
}

std::string transitionLines(const State& state) {
    std::string lines;
    for (const auto& transition : state.transitions())
        lines += fmt::format("\n\t\ttransition nextStateId='{}' name='{}' condition: {}", transition->nextStateId(),
                             transition->name(), transition->condition().toString());
    return lines;
}

} // namespace

// The initial state is given by its position in the list, and one out of range throws. The data is
// a clone, so that restart can go back to the untouched initial data.
StateMachine::StateMachine(std::string uid, std::vector<StatePtr> states, int initialStateId, Value initialData)
    : _uid(std::move(uid)),
      _states(std::move(states)),
      _initialState(_states.at(initialStateId)),
      _currentState(_initialState),
      _initialData(std::move(initialData)),
      _data(ObjectUtil::clone(_initialData)) {}

void StateMachine::enable() {
    // A second call does nothing, and a destroyed machine stays off until resetLooted clears the
    // flag.
    if (_destroyed || std::exchange(_enabled, true))
        return;
    _currentState->activateConditions();
    // A running task has an exit condition of its own, which has to be switched on and off along
    // with those of the state.
    if (_runningTask)
        _runningTask->exitTransition->condition().activate();
    _currentState->stateEnter();
}

void StateMachine::disable() {
    if (!std::exchange(_enabled, false))
        return;
    _currentState->deactivateConditions();
    if (_runningTask)
        _runningTask->exitTransition->condition().deactivate();
}

void StateMachine::resetLooted() {
    for (const auto& state : _states)
        for (const auto& transition : state->transitions())
            transition->resetLootedReward();
    _destroyed = false;
}

void StateMachine::restart() {
    // Until a condition has changed or been fulfilled there is nothing to undo, so only the event
    // is sent.
    if (_active) {
        _data = ObjectUtil::clone(_initialData);
        _currentState->deactivateConditions();
        _currentState = _initialState;
        _currentState->stateEnter();
        _currentState->activateConditions();
        dropTasks();
    }
    send(StateMachineEvent::RESTART);
}

void StateMachine::clean() {
    Debug::assertThat(!_enabled, "State machine was not deactivated. Also check if all event listeners was unatached!");
    // The list is emptied before the states are cleaned, so a lookup made from their cleaning
    // finds nothing.
    for (const auto& state : std::exchange(_states, {}))
        state->clean();
    _data = Value::map();
    _bank.reset();
    dropTasks();
}

void StateMachine::update(const GameAction* action) {
    // Holds the machine until the update is over, even if a listener lets go of the last other
    // reference.
    const auto pin = shared(this);
    if (!_enabled)
        Debug::error("Can't updated state machine if was not activated before!");
    else if (action && _runningTask)
        updateQueue(*action);
    else
        tryTransitions(action);
}

StatePtr StateMachine::getStateByName(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &State::name);
    return found == _states.end() ? nullptr : *found;
}

StatePtr StateMachine::getStateById(int id) const {
    const auto found = std::ranges::find(_states, id, &State::id);
    return found == _states.end() ? nullptr : *found;
}

Value StateMachine::getData(std::string_view name, Value fallback) const {
    return _data.get(name, std::move(fallback));
}

std::string StateMachine::toString() const {
    return fmt::format("[StateMachine uid={} currentState={} data={}]", _uid, _currentState->toString(), toJson(_data));
}

std::string StateMachine::dump() const {
    std::string text = fmt::format("StateMachine uid='{}' states:", _uid);
    for (const auto& state : _states)
        text += fmt::format("\n\tstate id='{}' name='{}' transitions:{}", state->id(), state->name(),
                            transitionLines(*state));
    return text + fmt::format("\ncurrentState: id='{}' name='{}'{}", _currentState->id(), _currentState->name(),
                              transitionLines(*_currentState));
}

// A listener may unsubscribe the machine half way through a firing, which must still be completed.
ResourceManager& StateMachine::bank() const {
    // Once clean has run, or the given bank is gone, the shared manager stands in.
    const auto given = _bank.lock();
    return given ? *given : ResourceManager::instance();
}

void StateMachine::send(std::string_view type, TransitionPtr transition, int taskNumber) {
    dispatch(StateMachineEvent(type, this, std::move(transition), taskNumber));
}

// Without an action the conditions are only tested, not updated. Transitions are tried in order,
// and one that cannot be paid for does not block the next: with 20 in hand and costs of 50 and 10,
// both fulfilled, the second fires.
void StateMachine::tryTransitions(const GameAction* action) {
    bool progressed = false;
    bool heldUnpaid = false;
    for (const auto& transition : _currentState->transitions()) {
        ICondition& condition = transition->condition();
        const bool changed = action && condition.update(*action);
        progressed |= action && condition.conditionProgress();
        _active |= changed || condition.isFulfilled();
        if (!condition.isFulfilled())
            continue;
        if (bank().checkCost(transition->cost())) {
            fire(transition, action);
            // The loop must end here, as the current state is now another one. Transitions further
            // down do not see this action, and no progress event is sent.
            return;
        }
        // Counts only if this very action changed the condition, so a transition waiting for
        // payment is not announced again on every update.
        heldUnpaid |= changed;
    }
    if (progressed)
        send(StateMachineEvent::CONDITION_PROGRESS);
    if (heldUnpaid)
        send(StateMachineEvent::STATE_UPDATED);
}

void StateMachine::fire(const TransitionPtr& transition, const GameAction* action) {
    const StatePtr left = _currentState;
    logStep(fmt::format("state machine uid='{}' transit '{}' -> '{}' with transition '{}'", _uid, left->name(),
                        transition->nextStateName(), transition->name()));
    logStep("condition: " + transition->condition().toString());

    left->deactivateConditions();
    // Uses the time the old state was entered, so it comes before the next state is entered, which
    // may be the same one.
    transition->calculateReward(left->stateEnterTimestamp(), ResourceManager::getTimestamp());
    // The id serves as a position in the list, so 2 means the third state.
    _currentState = _states.at(transition->nextStateId());
    _currentState->stateEnter();
    _currentState->activateConditions();
    // Paid last, so that the new state's conditions hear of the payment.
    bank().payWithCost(transition->cost());
    logStep("\tgameAction: " + (action ? action->toString() : "null"));

    // The bank's event alone carries the name of the state that was left, and it goes out before
    // the one to the machine's own listeners.
    StateMachineEvent onBus(StateMachineEvent::STATE_CHANGED, this, transition);
    onBus.lastState = left->name();
    bank().announce(onBus);
    send(StateMachineEvent::STATE_CHANGED, transition);
}

} // namespace socialTemplate
