/*
 * Lets a test hand over an ability whose description it chooses, and read back what was done to
 * it. The answers come from the AbilityTraits given at construction or are fixed, and lifecycle
 * calls are noted by name, in order, without changing any answer. The limit progress is the one
 * answer that can change later.
 */
#pragma once

#include "minigames/common/actions/BoardAction.h"
#include "minigames/interfaces/IAbility.h"

#include <algorithm>

namespace test {

/// An action that notes the parameters of each run.
class RecordingAction : public minigames::BoardAction {
public:
    using BoardAction::BoardAction;
    void execute(const platform::Value& params) override { runs.push_back(params); }

    // One entry per run, oldest first, so its size is the number of runs.
    std::vector<platform::Value> runs;
};

// Plain members with defaults, so a test names only what matters to it, as in {.limitValue = 3}.
// The rest then describes an offensive ability aimed at the player, with no conditions, modifiers
// or actions.
struct AbilityTraits {
    std::string useType = "offensive";
    std::string target = "player";
    std::string trigger = "TRIGGER_IMMEDIATE";
    std::string updateType;
    std::string limitType;
    std::string limitParams;
    std::string limitTarget = "opponent";
    int limitValue = -1;
    std::string immuneTo;
    std::vector<minigames::AbilityCondition> conditions;
    std::vector<minigames::AbilityModifier> modifiers;
    std::vector<minigames::SkillActionPtr> actions;
};

/// An ability of any description, which only notes what it is told.
class FakeAbility : public minigames::IAbility {
public:
    explicit FakeAbility(AbilityTraits traits) : _traits(std::move(traits)) {}

    std::vector<std::string> calls;

    // Notes that an update came, but not its parameters.
    void update(const platform::Value&) override { calls.emplace_back("update"); }
    void remove() override { calls.emplace_back("remove"); }
    void clean() override { calls.emplace_back("clean"); }
    void suspendEffect() override { calls.emplace_back("suspend"); }
    void continueEffect() override { calls.emplace_back("continue"); }

    // This and the next two return references into _traits, which stay valid only as long as the
    // ability lives.
    const std::vector<minigames::AbilityCondition>& conditions() const override { return _traits.conditions; }
    const std::vector<minigames::AbilityModifier>& modifiers() const override { return _traits.modifiers; }
    const std::vector<minigames::SkillActionPtr>& actions() const override { return _traits.actions; }

    std::string typeId() const override { return "skill-fake"; }
    std::string name() const override { return {}; }
    std::string description() const override { return {}; }
    std::string abilityUseType() const override { return _traits.useType; }
    std::string outcomeTarget() const override { return _traits.target; }
    std::string triggerType() const override { return _traits.trigger; }
    std::string updateType() const override { return _traits.updateType; }

    std::string limitType() const override { return _traits.limitType; }
    std::string limitParams() const override { return _traits.limitParams; }
    std::string limitTarget() const override { return _traits.limitTarget; }
    int limitValue() const override { return _traits.limitValue; }
    int limitProgress() const override { return _progress; }
    // Stored as given, with no check against limitValue and no entry in calls.
    void setLimitProgress(int progress) override { _progress = progress; }

    bool hideIcon() const override { return false; }
    bool checkImmunity(std::string_view useType) const override { return useType == _traits.immuneTo; }
    bool isUseful() const override { return true; }
    // The name is compared with the conditionName of the conditions, and the modifiers are not
    // searched, so a test fills conditions to get true here.
    bool hasModifier(std::string_view name) const override {
        return std::ranges::count(_traits.conditions, name, &minigames::AbilityCondition::conditionName) > 0;
    }

    std::string castSound() const override { return {}; }
    std::string triggerSound() const override { return {}; }
    std::string removeSound() const override { return {}; }
    std::vector<std::string> specialSounds() const override { return {}; }

private:
    AbilityTraits _traits;
    int _progress = 0;
};

// inline lets several sources include this header without defining the function twice.
inline std::shared_ptr<FakeAbility> fakeAbility(AbilityTraits traits = {}) {
    return platform::create<FakeAbility>(std::move(traits));
}

} // namespace test
