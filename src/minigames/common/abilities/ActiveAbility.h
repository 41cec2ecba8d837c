/*
 * Presents one outcome entry to the rest of the game as an ability. Conditions, modifiers, actions
 * and special sounds are parsed once on construction, while targets, limits and the other sounds
 * are looked up in the kept entry at each call, with a default for a missing key. The limit
 * progress is only stored here: whoever tracks the limit has to read and set it.
 */
#pragma once

#include "minigames/interfaces/IAbility.h"

namespace socialTemplate {
struct SkillBehavior;
}

namespace minigames {

/// One outcome entry of a skill's description. Applying it runs its actions, which are built once for the level.
/// Every key of the entry may be missing.
class ActiveAbility : public IAbility {
public:
    // The index must name an existing entry of the skill's outcomeData.
    ActiveAbility(const socialTemplate::SkillBehavior& skill, MinigameManager& minigame, int index,
                  double preCharged = 0);

    // The params are not used; the actions get the skill's use type instead.
    void update(const platform::Value& params = {}) override;
    void remove() override;
    void clean() override;
    // This and continueEffect do something only when the limits set the suspend flag.
    void suspendEffect() override { setSuspended(true); }
    void continueEffect() override { setSuspended(false); }

    const std::vector<AbilityCondition>& conditions() const override { return _conditions; }
    const std::vector<AbilityModifier>& modifiers() const override { return _modifiers; }
    const std::vector<SkillActionPtr>& actions() const override { return _actions; }

    std::string typeId() const override { return _typeId; }
    std::string name() const override { return _name; }
    std::string description() const override { return _description; }
    std::string abilityUseType() const override { return _useType; }
    double preCharged() const { return _preCharged; }

    // Falls back to the player, whereas limitTarget falls back to the opponent.
    std::string outcomeTarget() const override { return _outcome["target"].textOr(PLAYER); }
    std::string triggerType() const override { return _outcome["trigger"].textOr(); }
    std::string updateType() const override { return _outcome["updateType"].textOr(); }

    std::string limitType() const override { return limits()["limitType"].textOr(); }
    std::string limitParams() const override { return limits()["limitParams"].textOr(); }
    std::string limitTarget() const override { return limits()["target"].textOr(OPPONENT); }
    // A missing limitValue gives -1, which keeps it apart from an explicit 0.
    int limitValue() const override { return limits().get("limitValue", -1).toInt(); }
    int limitProgress() const override { return _limitProgress; }
    void setLimitProgress(int progress) override { _limitProgress = progress; }

    bool hideIcon() const override { return false; }
    bool checkImmunity(std::string_view useType) const override;
    bool isUseful() const override;
    bool hasModifier(std::string_view conditionName) const override;

    std::string castSound() const override { return _outcome["castSound"].textOr(); }
    std::string triggerSound() const override { return _outcome["triggerSound"].textOr(); }
    std::string removeSound() const override { return _outcome["removeSound"].textOr(); }
    std::vector<std::string> specialSounds() const override { return _specialSounds; }

private:
    platform::Value limits() const { return _outcome["limits"]; }
    std::string immunity() const { return _outcome["immune"]["type"].textOr(); }

    void addAction(const platform::Value& actionObject);
    void curseEnemy();
    void setSuspended(bool suspended);

    MinigameManager& _minigame;
    // Kept for the ability's whole life and untouched by clean, because many getters read from it
    // at each call.
    platform::Value _outcome;
    std::string _typeId;
    std::string _useType;
    std::string _name;
    std::string _description;
    std::vector<AbilityCondition> _conditions;
    std::vector<AbilityModifier> _modifiers;
    // Each action is given a pointer to this ability as its parent, so a copied ability would hold
    // actions that still point to the first one.
    std::vector<SkillActionPtr> _actions;
    std::vector<std::string> _specialSounds;
    double _preCharged;
    int _limitProgress = 0;
};

} // namespace minigames
