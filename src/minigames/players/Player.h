#pragma once

#include "minigames/interfaces/IAbility.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"

#include <map>

namespace minigames {

class IPlayerController;
class IPlayerView;
class Skill;
class Spell;

/// One side of a level: who plays it, its power-up spells, and the health, shield and curse of a duel.
/// It sends HP_CHECK whenever the level may have ended.
class Player : public platform::EventDispatcher {
public:
    using SkillList = std::vector<std::shared_ptr<Skill>>;
    using SpellList = std::vector<std::shared_ptr<Spell>>;

    static constexpr double BELOW_HP_VALUE = 20;

    /// An empty id is replaced by the time.
    Player(MinigameManager& minigame, std::string_view id, int health, platform::Value soundData = {});

    std::string login;
    bool rightSidePlayer = false;
    /// False for the computer and for a remote opponent.
    bool userControlled = true;
    platform::Point damagePoint{100, 0};
    std::vector<std::string> elements;
    AbilityList passives;
    double reflectDamage = 0;
    double reflectCursedDamage = 0;

    const std::string& id() const { return _id; }
    MinigameManager& minigame() const { return _minigame; }
    const platform::Value& soundData() const { return _soundData; }
    std::string toString() const;
    /// "Knight" for the id "hero-knight-2".
    std::string analyticsCharDescription() const;
    std::string analyticsAuraDescription() const { return "None"; }

    /// The player is enabled anew each time the board is handed over.
    bool enabled() const { return _active; }
    void enable();
    void disable();
    void pause();
    void resume();
    void stop() {}
    /// The power-up buttons take no touches while frozen.
    void freeze();
    void unfreeze();
    void clean();

    IPlayerController* AIController() const { return _controller.get(); }
    void setAIController(std::shared_ptr<IPlayerController> controller);
    IPlayerView* view() const { return _view.get(); }
    void setView(std::shared_ptr<IPlayerView> view) { _view = std::move(view); }

    /// Makes one spell for each skill.
    void initActiveSkills(const SkillList& skills);
    void initPassiveSkills(const SkillList& skills);
    const SpellList& spells() const { return _spells; }
    /// Each is null when there is none.
    Spell* defensive() const { return _defensive; }
    Spell* getSpellByTypeId(std::string_view typeId) const;
    Spell* getSpellByType(std::string_view useType) const;
    Skill* getSkillByType(std::string_view type) const;

    /// Unless forced, a cast on a busy or locked board does nothing.
    void castSpell(Spell& spell, bool force = false);
    void triggerAbility(const AbilityPtr& ability);
    /// Casts the spells that are queued and charged.
    void checkSpellsAndCastIfNeeded();
    void clearCastQueue();
    /// Unlocks the spell of an ability that has ended, unless another of its abilities goes on.
    void checkSpellToUnlock(const AbilityPtr& ability, const AbilityList& stillActive);

    double health() const { return _health; }
    int maxHealth() const { return static_cast<int>(_maxHealth); }
    int shield() const { return static_cast<int>(_shield); }
    /// Each answers with the amount that took effect.
    double receiveDamage(double damage, double rawDamage, std::string_view damageType = {});
    double heal(double amount);
    double increaseShield(double amount);
    double decreaseShield(double amount);
    void forceHealth(double health);
    void forceShield(double shield);

    struct Damage {
        double value = 0;
        std::string damageType;
    };
    const Damage& previousDamage() const { return _previousDamage; }
    /// Kind 0 is plain damage; any other is cursed.
    double reflectDamageFactor(int kind) const { return kind == 0 ? reflectDamage : reflectCursedDamage; }

    int curse() const { return _curse; }
    void setCurse(int curse);
    void decreaseCurseCounter();

private:
    void addSpell(const std::shared_ptr<Skill>& skill);
    void startAbilities(Spell& spell);
    bool canCast() const;
    bool castQueuedSpells();
    void updateOverTime();
    void setSpellButtonsTouchable(bool touchable);
    void updateView();

    MinigameManager& _minigame;
    std::string _id;
    platform::Value _soundData;
    bool _active = false;
    std::shared_ptr<IPlayerController> _controller;
    std::shared_ptr<IPlayerView> _view;

    std::map<std::string, std::shared_ptr<Skill>, std::less<>> _skillsByType;
    SpellList _spells;
    Spell* _defensive = nullptr;

    double _maxHealth;
    double _health;
    double _shield = 0;
    int _curse = 0;
    Damage _previousDamage;
    bool _lowHealthAnnounced = false;
};

} // namespace minigames
