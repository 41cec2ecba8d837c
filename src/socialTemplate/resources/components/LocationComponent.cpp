/*
 * Answers questions about a location from its state machine and its behaviour, and reports a game
 * left in the "playing" state. The item, behaviour or machine can be absent, and most answers then
 * fall back to nothing or to a placeholder text.
 */
#include "socialTemplate/resources/components/LocationComponent.h"

#include "socialTemplate/resources/ResourceItem.h"
#include "socialTemplate/resources/behaviors/ComponentBehaviors.h"
#include "socialTemplate/resources/events/InterfaceEvent.h"
#include "socialTemplate/stateMachine/conditions/Condition.h"
#include "utils/Debug.h"

#include <fmt/format.h>

using namespace platform;
using namespace utils;

namespace socialTemplate {
namespace {

constexpr std::string_view PLAYING = "playing";

} // namespace

OptionalText LocationComponent::unlockingTypeId() const {
    // Only a single condition names one resource; a compound one leaves the answer empty.
    const auto* unlock = singleConditionOf(findTransition(LOCKED, "unlock"));
    return unlock ? unlock->targetName() : std::nullopt;
}

OptionalText LocationComponent::playedCountTypeId() const {
    return behavior() ? behavior()->playCounterTypeId : std::nullopt;
}

Value LocationComponent::getData(std::string_view key) const {
    return stateMachine() ? stateMachine()->currentState()->data().get(key, nullptr) : nullptr;
}

// The state is the only test, so a game still in progress looks the same as an abandoned one:
// calling this during play would ask for a loss. The state is not changed here, a click on the
// loose transition is only announced.
void LocationComponent::checkIfStuck() {
    if (!isInState(PLAYING))
        return;
    Debug::warning(fmt::format(
        "[MINIGAME LOCATION STATE RESET]\n{} is in state: 'playing' (connection was lost after start)", itemTypeId()));
    announceClick(InterfaceEvent::ITEM_BUTTON_CLICKED, Transition::LOOSE);
}

std::string LocationComponent::toString() const {
    const OptionalText level = behavior() ? behavior()->levelTypeId : std::nullopt;
    return fmt::format("\ntypeId: {}\nlockedOnTypeId: {}\nlevelTypeId: {}\nwinRewards: {}\nlooseRewards: {}",
                       itemTypeId(), unlockingTypeId().value_or("null"), level.value_or("null"),
                       rewardsText(Transition::WIN), rewardsText(Transition::LOOSE));
}

Value LocationComponent::machineDescription(const ResourceDescription& description) const {
    return description.locationBehavior()->stateMachine;
}

std::string LocationComponent::machineUid() const {
    // Falls back to the type id when the item has no uid of its own. The item must be attached by
    // the time this is called.
    return resourceItem()->uid().value_or(itemTypeId()) + "_Location";
}

const LocationBehavior* LocationComponent::behavior() const {
    return resourceItem() ? resourceItem()->itemDescription()->locationBehavior() : nullptr;
}

std::string LocationComponent::rewardsText(std::string_view transitionName) const {
    // Looks only at transitions that leave "playing", unlike getLocationRewards, which searches
    // the states in turn.
    const auto transition = findTransition(PLAYING, transitionName);
    return transition && transition->reward() ? transition->reward()->entriesText() : "[-]";
}

} // namespace socialTemplate
