#pragma once

#include "socialTemplate/resources/ResourceItem.h"
#include "socialTemplate/resources/components/MachineComponent.h"

namespace socialTemplate {

/// A quest, which goes from "inactive" through "active" to "completed" and pays the rewards of its transitions.
class QuestComponent : public MachineComponent {
public:
    /// Sent on the quest's item when one of its tasks advances while the quest is active.
    static constexpr std::string_view TASK_PROGRESS = "TASK_PROGRESS";

    /// True from becoming active until a task first advances.
    bool isNew = false;
    bool keepOnQuestBar = false;

    static bool isDailyQuestFilter(const ResourceItemPtr& item);
    static bool isCampaignQuestFilter(const ResourceItemPtr& item);
    static bool isNotLockedFilter(const ResourceItemPtr& item);
    static bool isCompleteFilter(const ResourceItemPtr& item);
    static bool isNotCompleteFilter(const ResourceItemPtr& item);
    static bool isNewFilter(const ResourceItemPtr& item);
    /// 1, -1 or 0, as the first quest comes after, before or with the second; 0 unless both are quests.
    static int sortByOrder(const ResourceItemPtr& first, const ResourceItemPtr& second);

    std::string_view componentId() const override { return "comp::QuestComponent"; }
    void creationInit(bool subscribe = true) override;
    platform::Value serialize() const override;
    void deserialize(const platform::Value& record) override;

    /// An active quest refuses an inactive task, which could never be finished.
    bool registerTask(const ResourceItemPtr& taskItem);
    ItemList questTasks() const;
    int finishedTaskCount() const;

    void activateQuest();
    bool isActive() const { return isInState("active"); }
    bool isComplete() const { return isInState("completed"); }
    std::optional<std::vector<SingleTypeValue>> getQuestRewards() const { return fixedRewardsOf("complete"); }

private:
    platform::Value machineDescription(const ResourceDescription& description) const override;
    std::string machineUid() const override { return itemTypeId() + "_Quest"; }
    void onStateChanged(const StateMachineEvent& event) override;
    void listenToTasks();
    void announceCompletion();
    void onTaskProgress();

    std::vector<std::weak_ptr<ResourceItem>> _tasks;
};

} // namespace socialTemplate
