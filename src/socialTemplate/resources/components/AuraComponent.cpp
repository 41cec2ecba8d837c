/*
 * Connects an aura to its state machine: the machine supplies the use count and its limit, while
 * the jewels are the component's own saved data. State changes are logged and then dispatched
 * again from the component.
 */
#include "socialTemplate/resources/components/AuraComponent.h"

#include "platform/core/Number.h"
#include "socialTemplate/resources/behaviors/ComponentBehaviors.h"
#include "socialTemplate/resources/events/InterfaceEvent.h"
#include "socialTemplate/stateMachine/conditions/Condition.h"
#include "utils/Collections.h"

using namespace platform;
using namespace utils;

namespace socialTemplate {

Value AuraComponent::serialize() const {
    return Value::map({{"jewels", VectorUtils::toArray(jewelsTypeIds)}});
}

void AuraComponent::deserialize(const Value& record) {
    VectorUtils::addArray(jewelsTypeIds, record["jewels"]);
}

int AuraComponent::useCount() const {
    return stateMachine() ? stateMachine()->getData("useCount").toInt() : 0;
}

int AuraComponent::maxUseCount() const {
    // The limit is not stored as a number of its own: it is the target value of the condition on
    // the "use" transition.
    const auto* use = singleConditionOf(findTransition(STATE_CRAFTED, "use"));
    return use ? toInt(use->staticTargetValue()) : -1;
}

void AuraComponent::buyAura() {
    // The click names the skip transition, the same id under which getUnlockPrice() looks up the
    // cost of a locked aura.
    announceClick(InterfaceEvent::ITEM_BUTTON_CLICKED, Transition::SKIP);
}

Value AuraComponent::machineDescription(const ResourceDescription& description) const {
    return description.auraBehavior()->stateMachine;
}

void AuraComponent::onStateChanged(const StateMachineEvent&) {
    logStateChange("Aura");
    dispatch(StateMachineEvent::STATE_CHANGED);
}

} // namespace socialTemplate
