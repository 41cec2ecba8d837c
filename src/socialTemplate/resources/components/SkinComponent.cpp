/*
 * Marks a skin as new when its machine's conditions progress, and clears the mark once it is
 * completed. The mark is saved with the item. Crafting is only requested here, through a click
 * announced to the machine.
 */
#include "socialTemplate/resources/components/SkinComponent.h"

#include "socialTemplate/resources/ResourceManager.h"
#include "socialTemplate/resources/behaviors/ComponentBehaviors.h"
#include "socialTemplate/resources/events/InterfaceEvent.h"

using namespace platform;

namespace socialTemplate {

void SkinComponent::creationInit(bool subscribe) {
    MachineComponent::creationInit(subscribe);
    // Has to follow the base call, which creates the machine. An unsubscribed skin never gains the
    // mark from progress.
    if (subscribe && stateMachine())
        stateMachine()->addListener(StateMachineEvent::CONDITION_PROGRESS, this, [this] { isNew = true; });
}

Value SkinComponent::serialize() const {
    return Value::map({{"new", isNew}});
}

void SkinComponent::deserialize(const Value& record) {
    isNew = record["new"].toBool();
}

void SkinComponent::craft() {
    DataEventsReporter& reporter = ResourceManager::instance().reporter();
    // Counted twice, so that a condition can ask for any skin or for this type alone.
    reporter.resourceAddedByType("skin:ANY", 1, 0);
    reporter.resourceAddedByType("skin:" + itemTypeId(), 1, 0);
    announceClick(InterfaceEvent::OBJECT_CLICKED, Transition::CRAFT);
}

const TypeValueList* SkinComponent::skipCost() const {
    // The state is tested as well, because another state could have a skip transition of its own.
    return isInState("inactive") ? costOf(findCurrentTransition(Transition::SKIP)) : nullptr;
}

Value SkinComponent::machineDescription(const ResourceDescription& description) const {
    return description.skinBehavior()->stateMachine;
}

void SkinComponent::onStateChanged(const StateMachineEvent&) {
    logStateChange("Skin");
    // Other changes of state leave the mark as it was.
    if (isComplete())
        isNew = false;
}

} // namespace socialTemplate
