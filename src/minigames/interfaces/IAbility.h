#pragma once

#include "minigames/common/abilities/AbilityCondition.h"
#include "minigames/common/abilities/AbilityModifier.h"
#include "minigames/interfaces/ISkillAction.h"

namespace minigames {

/// One outcome of a skill: the actions that it runs, the values that it modifies, and for how long.
/// An empty text stands for none.
class IAbility : public virtual platform::Object {
public:
    /// The values of outcomeTarget() and limitTarget().
    static constexpr std::string_view PLAYER = "player";
    static constexpr std::string_view OPPONENT = "opponent";

    /// Applies the ability. A passive one is given {target: its player}.
    virtual void update(const platform::Value& params = {}) = 0;
    /// Ends its lasting effects.
    virtual void remove() = 0;
    /// May be called twice.
    virtual void clean() = 0;
    virtual void suspendEffect() = 0;
    virtual void continueEffect() = 0;

    virtual const std::vector<AbilityCondition>& conditions() const = 0;
    virtual const std::vector<AbilityModifier>& modifiers() const = 0;
    virtual const std::vector<SkillActionPtr>& actions() const = 0;

    /// These four are the skill's.
    virtual std::string typeId() const = 0;
    virtual std::string name() const = 0;
    virtual std::string description() const = 0;
    virtual std::string abilityUseType() const = 0;

    /// Whom the ability works for.
    virtual std::string outcomeTarget() const = 0;
    virtual std::string triggerType() const = 0;
    /// When the ability is applied again while it is in force.
    virtual std::string updateType() const = 0;

    /// The kind of event that wears the ability out.
    virtual std::string limitType() const = 0;
    /// The block type that LIMIT_MATCH counts.
    virtual std::string limitParams() const = 0;
    /// Whose events count.
    virtual std::string limitTarget() const = 0;
    virtual int limitValue() const = 0;
    virtual int limitProgress() const = 0;
    virtual void setLimitProgress(int progress) = 0;

    virtual bool hideIcon() const = 0;
    /// Whether the ability makes its holder immune to skills of that use type.
    virtual bool checkImmunity(std::string_view useType) const = 0;
    virtual bool isUseful() const = 0;
    /// Whether one of its conditions has that name.
    virtual bool hasModifier(std::string_view conditionName) const = 0;

    virtual std::string castSound() const = 0;
    virtual std::string triggerSound() const = 0;
    virtual std::string removeSound() const = 0;
    virtual std::vector<std::string> specialSounds() const = 0;
};

using AbilityPtr = std::shared_ptr<IAbility>;
using AbilityList = std::vector<AbilityPtr>;

} // namespace minigames
