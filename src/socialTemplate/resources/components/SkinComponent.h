#pragma once

#include "socialTemplate/resources/components/MachineComponent.h"

namespace socialTemplate {

/// A skin, which is "inactive", then "active" while its pieces are gathered, and "completed" once it is crafted.
/// Its rewards are not paid.
class SkinComponent : public MachineComponent {
public:
    /// True from any progress of the machine's conditions until the skin is complete.
    bool isNew = false;

    std::string_view componentId() const override { return "comp::SkinComponent"; }
    void creationInit(bool subscribe = true) override;
    platform::Value serialize() const override;
    void deserialize(const platform::Value& record) override;

    bool isActive() const { return isInState("active"); }
    bool isComplete() const { return isInState("completed"); }

    /// Reports the crafting to whatever counts skins, then clicks the machine's "craft".
    void craft();
    /// The pieces that crafting takes.
    const TypeValueList* getPicesList() const { return costOf(findTransition("active", Transition::CRAFT)); }
    const TypeValueList* getSkipCraftPrice() const { return costOf(findTransition("active", Transition::BUY)); }
    /// Only an inactive skin has one.
    const TypeValueList* skipCost() const;

private:
    platform::Value machineDescription(const ResourceDescription& description) const override;
    std::string machineUid() const override { return itemTypeId() + "_Skin"; }
    void onStateChanged(const StateMachineEvent& event) override;
};

} // namespace socialTemplate
