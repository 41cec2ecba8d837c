#pragma once

#include "minigames/common/abilities/Skill.h"
#include "minigames/players/ManaLevel.h"
#include "platform/display/Sprite.h"
#include "socialTemplate/resources/behaviors/SkillBehavior.h"

namespace minigames {

class Player;

/// One power-up of a player during a level.
class Spell : public platform::EventDispatcher {
public:
    /// The player has taken the power-up from the stock; its owner then casts it.
    static constexpr std::string_view TRIGGERED = "triggered";

    Spell(Player&, std::shared_ptr<Skill> skill) : _skill(std::move(skill)) {}

    void initView(const platform::SpritePtr& slot) { slot->setVisible(true); }
    platform::DisplayObjectPtr spellButton() const { return nullptr; }
    void clean() { removeAllListeners(); }

    const std::string& typeId() const { return _skill->resourceDescription().skillBehavior()->typeId; }
    const std::string& abilityUseType() const { return _skill->resourceDescription().skillBehavior()->useType; }
    const AbilityList& abilities() const { return _skill->abilities; }
    std::vector<bool> buildDependecyTable() const { return std::vector<bool>(abilities().size(), true); }

    std::vector<ManaLevel>& mana() { return _mana; }
    bool isReady() const { return false; }
    bool isUseful() const { return !abilities().empty(); }
    bool needsManaType(std::string_view) const { return false; }
    void charge(std::string_view, double, bool = false) {}
    void forceCharge(double = 1) {}
    void markAsUsed() {}
    void unlock() {}
    bool castingQueued() const { return false; }
    int castingQueueTS() const { return 0; }
    void clearCastingQueue() {}

private:
    std::shared_ptr<Skill> _skill;
    std::vector<ManaLevel> _mana;
};

} // namespace minigames
