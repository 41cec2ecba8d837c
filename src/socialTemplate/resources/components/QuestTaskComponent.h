#pragma once

#include "socialTemplate/resources/components/MachineComponent.h"

namespace socialTemplate {

/// One task of a quest. It is "active" until its "finish" transition, whose condition counts its progress, makes it
/// "finished". It pays the rewards of its transitions.
class QuestTaskComponent : public MachineComponent {
public:
    /// Sent on the task's item when a condition advances, from the first change of state that leaves it active.
    static constexpr std::string_view TASK_PROGRESS = "TASK_PROGRESS";

    std::string_view componentId() const override { return "comp::QuestTaskComponent"; }

    void activate();
    bool isCompleted() const { return isInState("finished"); }

    /// -1 unless the current state has a "finish" transition.
    int taskProgress() const;
    /// What "finish" asks for in the active state, whatever the state is now; -1 when it has no such transition.
    int taskTarget() const;
    OptionalText taskTargetTypeId() const;

    const TypeValueList* skipCost() const { return costOf(findCurrentTransition(Transition::SKIP)); }
    void skipTask();

private:
    platform::Value machineDescription(const ResourceDescription& description) const override;
    std::string machineUid() const override { return itemTypeId() + "_QuestTask"; }
    void onStateChanged(const StateMachineEvent& event) override;
    void onProgress();
};

} // namespace socialTemplate
