/*
 * Reads a task's progress and target from the condition of its "finish" transition and turns
 * machine events into events on the task's item. Progress is listened to while the task is active
 * and dropped on completion, which is announced after the reward is paid.
 */
#include "socialTemplate/resources/components/QuestTaskComponent.h"

#include "socialTemplate/resources/ResourceItem.h"
#include "socialTemplate/resources/behaviors/ComponentBehaviors.h"
#include "socialTemplate/resources/events/InterfaceEvent.h"
#include "socialTemplate/resources/events/ResourceEvents.h"
#include "socialTemplate/stateMachine/conditions/Condition.h"

using namespace platform;

namespace socialTemplate {
namespace {

constexpr std::string_view ACTIVE = "active";
constexpr std::string_view FINISH = "finish";

} // namespace

void QuestTaskComponent::activate() {
    if (stateMachine())
        stateMachine()->activate();
}

int QuestTaskComponent::taskProgress() const {
    // Searches the current state, so progress is gone once the task has left "active", while
    // taskTarget still answers.
    const auto finish = findCurrentTransition(FINISH);
    return finish ? toInt(finish->condition().currentValue()) : -1;
}

int QuestTaskComponent::taskTarget() const {
    const auto finish = findTransition(ACTIVE, FINISH);
    // A single condition gives its static target; a compound one has none to cast to and is asked
    // for its overall target value.
    if (const auto* single = singleConditionOf(finish))
        return toInt(single->staticTargetValue());
    return finish ? toInt(finish->condition().targetValue()) : -1;
}

OptionalText QuestTaskComponent::taskTargetTypeId() const {
    const auto* single = singleConditionOf(findCurrentTransition(FINISH));
    return single ? single->targetName() : std::nullopt;
}

void QuestTaskComponent::skipTask() {
    // Only announces the click; the cost is not checked or taken here.
    announceClick(InterfaceEvent::ITEM_BUTTON_CLICKED, Transition::SKIP);
}

Value QuestTaskComponent::machineDescription(const ResourceDescription& description) const {
    return description.questTaskBehavior()->stateMachine;
}

void QuestTaskComponent::onStateChanged(const StateMachineEvent& event) {
    logStateChange("Quest task");
    checkSender(event);
    payFinalReward(event);
    if (event.transition && isCompleted()) {
        // Stops progress events from a finished task before others hear of its completion.
        stateMachine()->removeListeners(StateMachineEvent::CONDITION_PROGRESS, this);
        announceItemEvent(ResourceItemEvent::QUEST_TASK_COMPLETED);
    }
    // Also reached when the change had no transition, so a task that starts out active is followed
    // too.
    if (isInState(ACTIVE))
        stateMachine()->addListener(StateMachineEvent::CONDITION_PROGRESS, this, &QuestTaskComponent::onProgress);
}

void QuestTaskComponent::onProgress() {
    if (resourceItem())
        resourceItem()->dispatch(TASK_PROGRESS);
}

} // namespace socialTemplate
