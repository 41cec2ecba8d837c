#pragma once

#include "minigames/common/abilities/Skill.h"
#include "minigames/players/ManaLevel.h"
#include "platform/display/Sprite.h"

namespace platform {
class Button;
class TextField;
} // namespace platform

namespace minigames {

class Player;
class SpellView;

/// One power-up of a player during a level, and its button on the power-up bar. A tap takes one from the stock and
/// greys the other buttons until the power-up has its target; a second tap puts it back; an empty stock is offered
/// for coins. The meters, the lock and the cast queue serve duels: a power-up needs no charge.
class Spell : public platform::EventDispatcher {
public:
    /// The player has taken the power-up from the stock; its owner then casts it.
    static constexpr std::string_view TRIGGERED = "triggered";

    Spell(Player& owner, std::shared_ptr<Skill> skill) : _owner(owner), _skill(std::move(skill)) {}

    /// Where the effect of a full charge shows.
    platform::Point chargePoint{120, 640};

    /// Puts the button into a slot of the bar, which has the children "powerupButton" and "numTextField".
    void initView(const platform::SpritePtr& slot);
    /// Null for a spell without a slot.
    platform::DisplayObjectPtr spellButton() const;
    /// What a tap on the button does.
    void triggerSpell();
    void clean();

    Player& owner() const { return _owner; }
    const std::string& typeId() const { return _skill->typeId(); }
    const std::string& name() const { return _skill->name(); }
    const std::string& description() const { return _skill->description(); }
    const std::string& abilityUseType() const;
    const AbilityList& abilities() const { return _skill->abilities; }

    /// For each ability, whether a cast runs it. One that stands in for others runs only if none of them is useful.
    std::vector<bool> buildDependecyTable() const;
    bool isUseful() const;

    std::vector<ManaLevel>& mana() { return _mana; }
    int cooldownCurrent() const { return _cooldownCurrent; }
    int cooldownTarget() const { return _cooldownTarget; }
    bool isReady() const;
    bool collectsManaType(std::string_view manaType) const;
    bool needsManaType(std::string_view manaType) const;
    /// The spell of a remote player takes only the charges that its own side reports.
    void charge(std::string_view manaType, double value, bool remote = false);
    /// Fills every meter up to that share.
    void forceCharge(double ratio = 1);
    /// Drains a ready spell. One with a limited ability then takes no charge until it is unlocked.
    void markAsUsed();
    void unlock();

    void queueCast();
    void clearCastingQueue() { _castingQueued = 0; }
    /// A rage spell is always queued.
    bool castingQueued() const;
    int castingQueueTS() const { return _castingQueued; }

    SpellView* view() const { return _view.get(); }
    void setView(std::shared_ptr<SpellView> view) { _view = std::move(view); }

    /// The button looks the same in all of these states.
    void showInfoBox(bool) {}
    void enable() {}
    void disable() {}

private:
    int stock() const;
    void setStock(int amount);
    void takeFromStock();
    void putBack();
    void onLockPowerupHandler(const platform::Value& skillId);
    void onUnlockPowerupHandler();

    void offerStock(const platform::Value& popupData);
    void leaveOffer();
    void onBuyPowerUpPopupHiddenHandler(const platform::Value& outcome);
    void onGoBuyCoinsHandler();
    void onShowBuyPowerUpPopupHandler();
    const std::string& graphId() const { return _skill->resourceDescription().genericView(); }

    bool hasLimits() const;
    void reportCharge(std::string_view manaType, double value) const;
    /// True when there is a view and it shows every meter full.
    bool showMana();

    Player& _owner;
    std::shared_ptr<Skill> _skill;

    platform::SpritePtr _spellGraphics;
    std::shared_ptr<platform::Button> _spellButton;
    std::shared_ptr<platform::TextField> _numTextField;
    std::weak_ptr<platform::EventDispatcher> _offer;
    /// Taken from the stock, and neither aimed nor put back yet.
    bool _powerupInUse = false;

    std::vector<ManaLevel> _mana;
    std::shared_ptr<SpellView> _view;
    int _cooldownCurrent = 0;
    int _cooldownTarget = 0;
    /// In milliseconds since the start; 0 when no cast is queued.
    int _castingQueued = 0;
    bool _lock = false;
};

} // namespace minigames
