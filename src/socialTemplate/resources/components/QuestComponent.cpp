/*
 * Follows a quest through its state machine and relays the progress of its tasks. Tasks are
 * registered from outside and held weakly; while the quest is active it listens to their items and
 * passes each advance on as an event on its own item. Completion stops the listening and is
 * announced before the reward is paid. The static functions filter and order items for lists of
 * quests.
 */
#include "socialTemplate/resources/components/QuestComponent.h"

#include "socialTemplate/resources/behaviors/ComponentBehaviors.h"
#include "socialTemplate/resources/components/QuestTaskComponent.h"
#include "socialTemplate/resources/events/InterfaceEvent.h"
#include "socialTemplate/resources/events/ResourceEvents.h"
#include "utils/Debug.h"

#include <fmt/format.h>

using namespace platform;
using namespace utils;

namespace socialTemplate {
namespace {

constexpr std::string_view INACTIVE = "inactive";

// Null for an item without a description or without a quest behaviour, which makes the group
// filters reject it.
const QuestBehavior* behaviorOf(const ResourceItemPtr& item) {
    return item->itemDescription() ? item->itemDescription()->questBehavior() : nullptr;
}

} // namespace

bool QuestComponent::isDailyQuestFilter(const ResourceItemPtr& item) {
    return behaviorOf(item) && behaviorOf(item)->group == QuestBehavior::GROUP_DAILY;
}

bool QuestComponent::isCampaignQuestFilter(const ResourceItemPtr& item) {
    return behaviorOf(item) && behaviorOf(item)->group == QuestBehavior::GROUP_CAMPAIGN;
}

bool QuestComponent::isNotLockedFilter(const ResourceItemPtr& item) {
    const auto* quest = item->questComponent();
    // A quest without a machine counts as locked.
    return quest && quest->stateMachine() && !quest->isInState(INACTIVE);
}

bool QuestComponent::isCompleteFilter(const ResourceItemPtr& item) {
    return item->questComponent() && item->questComponent()->isComplete();
}

bool QuestComponent::isNotCompleteFilter(const ResourceItemPtr& item) {
    // Not the plain opposite of isCompleteFilter: an item that is no quest fails both. A quest
    // without a machine passes here.
    return item->questComponent() && !item->questComponent()->isComplete();
}

bool QuestComponent::isNewFilter(const ResourceItemPtr& item) {
    return item->questComponent() && item->questComponent()->isNew;
}

// A three-way result, not a "less than" predicate: given straight to std::sort, the -1 would read
// as true just like the 1.
int QuestComponent::sortByOrder(const ResourceItemPtr& first, const ResourceItemPtr& second) {
    const auto* one = behaviorOf(first);
    const auto* other = behaviorOf(second);
    if (!one || !other || one->order == other->order)
        return 0;
    return one->order > other->order ? 1 : -1;
}

void QuestComponent::creationInit(bool subscribe) {
    MachineComponent::creationInit(subscribe);
    // Set last, from the state the machine has reached, replacing whatever a handler left during
    // the base call. It also replaces a value loaded earlier, so a saved flag survives only if
    // deserialize runs afterwards.
    isNew = isActive();
}

Value QuestComponent::serialize() const {
    return Value::map({{"new", isNew}});
}

void QuestComponent::deserialize(const Value& record) {
    isNew = record["new"].toBool();
}

bool QuestComponent::registerTask(const ResourceItemPtr& taskItem) {
    const auto* task = taskItem->questTaskComponent();
    // Only a task known to be inactive is refused; an item without a task component is still
    // registered, and finishedTaskCount passes over it.
    if (isActive() && task && task->currentState() == INACTIVE) {
        Debug::warning(fmt::format("Quest '{}' is active but task '{}' is inactive. This quest can't be completed.",
                                   itemTypeId(), taskItem->typeId()));
        return false;
    }
    _tasks.push_back(taskItem);
    // The quest may have become active before this task arrived, in which case the listening at
    // the change of state missed it.
    if (isActive())
        listenToTasks();
    return true;
}

// Locks the weak pointers, so tasks whose items are gone are left out, here and in
// finishedTaskCount. The returned list keeps the others alive while it is in use.
ItemList QuestComponent::questTasks() const {
    ItemList tasks;
    for (const auto& registered : _tasks)
        if (auto task = registered.lock())
            tasks.push_back(std::move(task));
    return tasks;
}

int QuestComponent::finishedTaskCount() const {
    return static_cast<int>(std::ranges::count_if(questTasks(), [](const ResourceItemPtr& task) {
        return task->questTaskComponent() && task->questTaskComponent()->isCompleted();
    }));
}

void QuestComponent::activateQuest() {
    if (stateMachine())
        stateMachine()->activate();
}

Value QuestComponent::machineDescription(const ResourceDescription& description) const {
    return description.questBehavior()->stateMachine;
}

void QuestComponent::onStateChanged(const StateMachineEvent& event) {
    logStateChange("Quest");
    checkSender(event);
    // Only a real transition into "active" marks the quest as new; a change that arrives without
    // one just starts the listening further down.
    if (event.transition && isActive()) {
        isNew = true;
        // Before the reward is paid, since that can already advance a task.
        listenToTasks();
    } else if (event.transition && isComplete()) {
        // Tasks are let go before the reward is paid, so a task it advances no longer reports to
        // this quest.
        announceCompletion();
    }
    payFinalReward(event);

    // The state is read afresh, because paying the reward may have moved the quest on. Leaving
    // "active" clears the mark.
    if (isActive())
        listenToTasks();
    else
        isNew = false;
}

void QuestComponent::listenToTasks() {
    for (const auto& task : questTasks())
        task->addListener(QuestTaskComponent::TASK_PROGRESS, this, &QuestComponent::onTaskProgress);
}

void QuestComponent::announceCompletion() {
    for (const auto& task : questTasks())
        task->removeListeners(this);
    announceItemEvent(ResourceItemEvent::QUEST_COMPLETED);
    announce(InterfaceEvent(InterfaceEvent::QUEST_COMPLETE, itemTypeId()));
}

void QuestComponent::onTaskProgress() {
    if (!isActive() || !resourceItem())
        return;
    // Cleared before the event goes out, so its listeners already see the quest as no longer new.
    isNew = false;
    resourceItem()->dispatch(TASK_PROGRESS);
}

} // namespace socialTemplate
