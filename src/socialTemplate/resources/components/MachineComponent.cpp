/*
 * Builds a component's state machine from the description its subclass supplies, connects it to
 * the manager and gives subclasses null-tolerant lookups. Creation comes first; until then, and
 * when there is no usable description, the lookups return nothing. State changes reach the
 * subclass through onStateChanged, which can call the logging, sender check and reward helpers.
 * Clicks go the other way, announced as events carrying the machine's uid.
 */
#include "socialTemplate/resources/components/MachineComponent.h"

#include "socialTemplate/resources/ResourceManager.h"
#include "socialTemplate/resources/events/InterfaceEvent.h"
#include "socialTemplate/stateMachine/StateMachineJSONParser.h"
#include "socialTemplate/stateMachine/StateMachineManager.h"
#include "socialTemplate/stateMachine/conditions/Condition.h"
#include "utils/Debug.h"

#include <fmt/format.h>

using namespace platform;
using namespace utils;

namespace socialTemplate {

void MachineComponent::creationInit(bool subscribe) {
    const Value description = machineDescription(*resourceItem()->itemDescription());
    if (description.isNothing())
        return;
    _machine = StateMachineJSONParser::parseWithJSONObject(ResourceManager::instance(), description, machineUid());
    // Without subscribing, the machine can still be queried, but it is neither listened to nor
    // registered.
    if (!_machine || !subscribe)
        return;
    // Listening begins before the manager gets the machine, so a change of state made while it
    // starts still reaches onStateChanged.
    _machine->addListener(StateMachineEvent::STATE_CHANGED, this, &MachineComponent::onStateChanged);
    StateMachineManager::instance().registerMachine(_machine);
    StateMachineManager::instance().subscribe(_machine);
}

OptionalText MachineComponent::currentState() const {
    // An empty result equals no name, so isInState is false for every state when there is no
    // machine.
    return _machine ? _machine->currentState()->name() : OptionalText();
}

void MachineComponent::dispose() {
    if (_machine)
        _machine->removeListeners(this);
}

TransitionPtr MachineComponent::findTransition(std::string_view stateName, std::string_view name) const {
    const StatePtr state = _machine ? _machine->getStateByName(stateName) : nullptr;
    return state ? state->getTransitionByName(name) : nullptr;
}

TransitionPtr MachineComponent::findCurrentTransition(std::string_view name) const {
    return _machine ? _machine->currentState()->getTransitionByName(name) : nullptr;
}

std::optional<std::vector<SingleTypeValue>> MachineComponent::fixedRewardsOf(std::string_view transitionName) const {
    if (!_machine)
        return std::nullopt;
    for (const StatePtr& state : _machine->statesCopy())
        if (const auto transition = state->getTransitionByName(transitionName))
            return transition->reward() ? std::optional(transition->reward()->list) : std::nullopt;
    return std::nullopt;
}

const TypeValueList* MachineComponent::costOf(const TransitionPtr& transition) {
    return transition ? transition->cost() : nullptr;
}

const Condition* MachineComponent::singleConditionOf(const TransitionPtr& transition) {
    return transition ? dynamic_cast<const Condition*>(&transition->condition()) : nullptr;
}

void MachineComponent::logStateChange(std::string_view kind) const {
    // Needs a machine, which the state change handlers have, since it is their machine that calls
    // them.
    Debug::log(fmt::format("{} {} has changed state to {}", kind, itemTypeId(), _machine->currentState()->name()));
}

void MachineComponent::checkSender(const StateMachineEvent& event) const {
    // Compares identity, not uid, and only logs: the handler that called it carries on.
    if (event.stateMachine != _machine.get())
        Debug::error("Event was sended from invalid state machine!" + itemTypeId());
}

void MachineComponent::payFinalReward(const StateMachineEvent& event) {
    // A change of state can arrive without a transition, and then nothing is paid.
    if (event.transition && event.transition->finalReward())
        ResourceManager::instance().addReward(event.transition->finalReward());
}

void MachineComponent::announceClick(std::string_view type, std::string_view transitionName) const {
    if (_machine)
        announce(InterfaceEvent(type, _machine->uid(), transitionName));
}

void MachineComponent::announceItemEvent(std::string_view type) const {
    announce(ResourceItemEvent(type, Value::map({{"resourceItem", shared(resourceItem())}})));
}

} // namespace socialTemplate
