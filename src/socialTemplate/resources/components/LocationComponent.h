#pragma once

#include "socialTemplate/resources/components/MachineComponent.h"

namespace socialTemplate {

struct LocationBehavior;

/// A place that is unlocked and then played, and pays the rewards of its transitions.
/// Its machine is named after the item rather than the type, so every instance has its own.
class LocationComponent : public MachineComponent {
public:
    static constexpr std::string_view LOCKED = "locked";
    static constexpr std::string_view UNLOCKED = "unlocked";
    static constexpr std::string_view PLAYABLE = "playable";
    static constexpr std::string_view STATE_READY_TO_UNLOCK = "stateReadyToUnlock";

    std::string_view componentId() const override { return "comp::LocationComponent"; }

    bool ifIsLockedState() const { return !stateMachine() || isInState(LOCKED); }
    bool ifIsReadyToUnlockState() const { return isInState(STATE_READY_TO_UNLOCK); }
    /// The resource that unlocks the location.
    OptionalText unlockingTypeId() const;
    /// The resource that counts its plays.
    OptionalText playedCountTypeId() const;
    /// An entry of the current state's data, or null.
    platform::Value getData(std::string_view key) const;
    std::optional<std::vector<SingleTypeValue>> getLocationRewards(std::string_view transitionName) const {
        return fixedRewardsOf(transitionName);
    }

    /// Asks for a game that was left unfinished to be counted as lost.
    void checkIfStuck();
    std::string toString() const;

private:
    platform::Value machineDescription(const ResourceDescription& description) const override;
    std::string machineUid() const override;
    void onStateChanged(const StateMachineEvent& event) override { payFinalReward(event); }
    const LocationBehavior* behavior() const;
    std::string rewardsText(std::string_view transitionName) const;
};

} // namespace socialTemplate
