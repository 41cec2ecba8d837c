/*
 * Groups the transitions out of one state, switches their conditions on and off together, and
 * records when the state was entered. onCreated() gives the transitions a way back to this state,
 * which they need to find a sibling whose wait they price.
 */
#include "socialTemplate/stateMachine/stateMachineComponents/State.h"

#include "socialTemplate/resources/ResourceManager.h"
#include "socialTemplate/stateMachine/conditions/Condition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace socialTemplate {

State::State(int id, std::string name, std::vector<TransitionPtr> transitions, const Value& data, bool canBeQueue)
    : _id(id),
      _name(std::move(name)),
      _transitions(std::move(transitions)),
      _data(data.toBool() ? data : Value::map()),
      _canBeQueue(canBeQueue) {}

void State::onCreated() {
    for (const auto& transition : _transitions)
        transition->setParentState(shared(this));
}

TransitionPtr State::getTransitionByName(std::string_view name) const {
    const auto found = std::ranges::find(_transitions, name, &Transition::name);
    return found == _transitions.end() ? nullptr : *found;
}

bool State::waitsForAction(ActionId action) const {
    return std::ranges::any_of(_transitions, [action](const auto& each) { return each->waitsForAction(action); });
}

// One transition that depends on this kind alone is enough; the others may wait for something
// else.
bool State::waitsOnlyForAction(ActionId action) const {
    return std::ranges::any_of(_transitions, [action](const auto& each) { return each->waitsOnlyForAction(action); });
}

void State::activateConditions() {
    // transitions() returns a copy, so this loop keeps valid pointers even if an activation leads
    // to clean() on this state.
    for (const auto& transition : transitions())
        transition->condition().activate();
}

void State::deactivateConditions() {
    for (const auto& transition : _transitions)
        transition->condition().deactivate();
}

void State::stateEnter() {
    _enterTimestamp = ResourceManager::getTimestamp();
}

void State::stateEnterAfterDeserialize() {
    // Sets the present time first, as the fallback for a state without a relative wait.
    stateEnter();
    for (const auto& transition : _transitions)
        for (const auto* wait : transition->waits()) {
            if (wait->actionName() != GameActionNames::WAIT_RELATIVE)
                continue;
            const double restored = wait->deserializedEnterTimestamp();
            // Without a restored start, the entry is worked back from the end: a target of 10000
            // with a delay of 4000 gives 6000.
            _enterTimestamp = std::isnan(restored) ? wait->targetValue() - wait->staticTargetValue() : restored;
        }
}

void State::clean() {
    for (const auto& transition : std::exchange(_transitions, {}))
        transition->clean();
    _data = Value::map();
}

std::string State::toString() const {
    return fmt::format("[State id='{}' name='{}']", _id, _name);
}

} // namespace socialTemplate
