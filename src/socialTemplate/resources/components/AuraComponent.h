#pragma once

#include "socialTemplate/resources/components/MachineComponent.h"

namespace socialTemplate {

/// An aura, which is unlocked, crafted and then used up, and the jewels set in it. Its rewards are not paid.
/// It passes each change of state on, as a plain STATE_CHANGED event of its own.
class AuraComponent : public MachineComponent {
public:
    static constexpr std::string_view STATE_CRAFTED = "crafted";

    std::vector<std::string> jewelsTypeIds;

    std::string_view componentId() const override { return "comp::AuraComponent"; }
    platform::Value serialize() const override;
    /// Adds the saved jewels to those already there.
    void deserialize(const platform::Value& record) override;

    bool isCrafted() const { return isInState(STATE_CRAFTED); }
    int useCount() const;
    /// -1 when a crafted aura has no "use" transition with a single condition.
    int maxUseCount() const;

    const TypeValueList* getUnlockPrice() const { return costOf(findTransition("locked", Transition::SKIP)); }
    const TypeValueList* getSkipCraftPrice() const { return costOf(findTransition("craft", Transition::BUY)); }
    void buyAura();

private:
    platform::Value machineDescription(const ResourceDescription& description) const override;
    std::string machineUid() const override { return itemTypeId() + "_Aura"; }
    void onStateChanged(const StateMachineEvent& event) override;
};

} // namespace socialTemplate
