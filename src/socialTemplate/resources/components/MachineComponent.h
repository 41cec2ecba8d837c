#pragma once

#include "socialTemplate/resources/components/BaseComponent.h"
#include "socialTemplate/stateMachine/StateMachine.h"

namespace socialTemplate {

class ResourceDescription;

/// A component that runs the state machine described by its behaviour. The behaviour may describe none, or a broken
/// one: whatever is then asked about the machine is answered with nothing.
class MachineComponent : public BaseComponent {
public:
    /// Builds the machine; to subscribe is to listen to it and hand it to the manager, which starts it.
    void creationInit(bool subscribe = true) override;

    const StateMachinePtr& stateMachine() const { return _machine; }
    /// The name of the machine's current state.
    OptionalText currentState() const;

protected:
    virtual platform::Value machineDescription(const ResourceDescription& description) const = 0;
    virtual std::string machineUid() const = 0;
    virtual void onStateChanged(const StateMachineEvent& event) = 0;
    /// The machine outlives the item, so only the listening ends.
    void dispose() override;

    bool isInState(std::string_view name) const { return currentState() == name; }
    TransitionPtr findTransition(std::string_view stateName, std::string_view name) const;
    TransitionPtr findCurrentTransition(std::string_view name) const;
    /// The fixed rewards of the first transition of that name in any state.
    std::optional<std::vector<SingleTypeValue>> fixedRewardsOf(std::string_view transitionName) const;
    static const TypeValueList* costOf(const TransitionPtr& transition);
    /// Null unless the transition's condition is one plain leaf.
    static const Condition* singleConditionOf(const TransitionPtr& transition);

    void logStateChange(std::string_view kind) const;
    void checkSender(const StateMachineEvent& event) const;
    static void payFinalReward(const StateMachineEvent& event);
    /// Sends an InterfaceEvent that names the machine and one of its transitions.
    void announceClick(std::string_view type, std::string_view transitionName) const;
    /// Sends a ResourceItemEvent about the item.
    void announceItemEvent(std::string_view type) const;

private:
    StateMachinePtr _machine;
};

} // namespace socialTemplate
