/*
 * Carries one side of a level through its turns, its spells and its duel damage. A spell is cast
 * either when it dispatches TRIGGERED or when checkSpellsAndCastIfNeeded() finds it queued and
 * ready, and both ways meet in castSpell(). From there each permitted ability starts at once or
 * waits for the end of the turn. Health and shield changes end in updateView(), which refreshes
 * the view and watches for low health. Controller and view are optional, so they are tested before
 * use.
 */
#include "minigames/players/Player.h"

#include "minigames/MinigameManager.h"
#include "minigames/SoundProxy.h"
#include "minigames/common/abilities/AbilitiesController.h"
#include "minigames/common/abilities/Skill.h"
#include "minigames/common/effects/EffectsController.h"
#include "minigames/common/triggers/NodePointer.h"
#include "minigames/consts/AbilityNames.h"
#include "minigames/events/GameplayEvent.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/data/StatNames.h"
#include "minigames/match3/events/TutorialEvent.h"
#include "minigames/players/IPlayerController.h"
#include "minigames/players/IPlayerView.h"
#include "minigames/players/ManaLevel.h"
#include "minigames/players/PlayerManager.h"
#include "minigames/players/Spell.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Number.h"
#include "utils/Debug.h"

#include <fmt/format.h>

#include <algorithm>

using namespace platform;
using namespace utils;

namespace minigames {
namespace {

constexpr int SPELL_MANA = 120;

std::string idOrTime(std::string_view id) {
    return id.empty() ? std::to_string(toInt(FrameLoop::instance().elapsedMilliseconds())) : std::string(id);
}

template <class Test>
Spell* firstSpell(const Player::SpellList& spells, Test matches) {
    // The answer points into the list's shared ownership and is valid only as long as the spell
    // lives.
    const auto found = std::ranges::find_if(spells, [&](const auto& spell) { return matches(*spell); });
    return found == spells.end() ? nullptr : found->get();
}

} // namespace

Player::Player(MinigameManager& minigame, std::string_view id, int health, Value soundData)
    : _minigame(minigame), _id(idOrTime(id)), _soundData(std::move(soundData)), _maxHealth(health), _health(health) {}

std::string Player::toString() const {
    return fmt::format("[{} uCtrl: {} active: {}]", _id, userControlled, _active);
}

std::string Player::analyticsCharDescription() const {
    constexpr std::string_view HERO = "hero-";
    // For "hero-knight-2" the search starts at 5 and finds the dash at 11, which leaves the six
    // letters of "knight". An id with no second dash, such as "hero-knight", or with nothing
    // between the dashes gives an empty string.
    const std::size_t end = _id.find('-', HERO.size());
    if (!_id.starts_with(HERO) || end == std::string::npos || end == HERO.size())
        return {};
    std::string name = _id.substr(HERO.size(), end - HERO.size());
    name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return name;
}

void Player::enable() {
    // Set before the spells are checked, because Spell::charge() asks enabled() before it lets its
    // owner cast.
    _active = true;
    checkSpellsAndCastIfNeeded();
    // A spell cast on the line above may have set the board in motion, in which case the
    // controller is not asked for a move now.
    if (_controller && !_minigame.anyActionsInProgress())
        _controller->requestSolution();
}

void Player::disable() {
    _active = false;
    if (_controller)
        _controller->disable();
}

void Player::pause() {
    if (_controller)
        _controller->pause();
}

void Player::resume() {
    if (_controller)
        _controller->resume();
}

void Player::freeze() {
    setSpellButtonsTouchable(false);
    if (_view)
        _view->freeze();
}

void Player::unfreeze() {
    setSpellButtonsTouchable(true);
    if (_view)
        _view->unfreeze();
}

void Player::setSpellButtonsTouchable(bool touchable) {
    for (const auto& spell : _spells)
        if (const auto button = spell->spellButton())
            button->setTouchable(touchable);
}

void Player::clean() {
    // This raw pointer refers to one of the spells released below, so it is cleared first.
    _defensive = nullptr;
    // The member list is emptied before the loop, so code reached from a spell's clean() finds no
    // spells on this player.
    for (auto& spell : std::exchange(_spells, {})) {
        spell->clean();
        releaseLater(spell);
    }
    if (_controller)
        _controller->clean();
    releaseLater(_controller);
    if (_view)
        _view->clean();
    releaseLater(_view);
}

void Player::setAIController(std::shared_ptr<IPlayerController> controller) {
    _controller = std::move(controller);
    userControlled = false;
}

void Player::initActiveSkills(const SkillList& skills) {
    for (const auto& skill : skills) {
        // Active and passive skills share this map. A later skill of the same type replaces the
        // earlier one here, while both still get their spell or passives.
        _skillsByType[skill->type()] = skill;
        addSpell(skill);
    }
}

void Player::addSpell(const std::shared_ptr<Skill>& skill) {
    // The reference is to the spell itself and not to its slot in the vector, so it stays valid
    // for the listener below when the vector grows or is sorted.
    Spell& spell = *_spells.emplace_back(create<Spell>(*this, skill));
    // A preCharged() of 0.5 starts the meter at 60 of 120; anything above 1 is capped at 120.
    spell.mana().emplace_back(ManaLevel::ANY, SPELL_MANA).chargeBy(SPELL_MANA * skill->preCharged());
    spell.addListener(Spell::TRIGGERED, this, [this, &spell] { castSpell(spell); });
    // With several defensive skills the last one added is kept.
    if (spell.abilityUseType() == UseTypeNames::DEFENSIVE)
        _defensive = &spell;
}

void Player::initPassiveSkills(const SkillList& skills) {
    // A second call replaces the passives, whereas initActiveSkills() adds to the spells that are
    // there.
    passives.clear();
    for (const auto& skill : skills) {
        _skillsByType[skill->type()] = skill;
        passives.insert(passives.end(), skill->abilities.begin(), skill->abilities.end());
    }
}

Spell* Player::getSpellByTypeId(std::string_view typeId) const {
    return firstSpell(_spells, [typeId](const Spell& spell) { return spell.typeId() == typeId; });
}

Spell* Player::getSpellByType(std::string_view useType) const {
    return firstSpell(_spells, [useType](const Spell& spell) { return spell.abilityUseType() == useType; });
}

Skill* Player::getSkillByType(std::string_view type) const {
    const auto found = _skillsByType.find(type);
    return found == _skillsByType.end() ? nullptr : found->second.get();
}

void Player::castSpell(Spell& spell, bool force) {
    if (!force && (_minigame.anyActionsInProgress() || _minigame.gameplayLocked()))
        return;

    _minigame.sendTutorialEvent(TutorialEvent::PRE_CAST_SPELL);
    // The spell leaves the queue and gives up its mana before its abilities start, so a check made
    // while they run does not cast it again from the same charge.
    spell.clearCastingQueue();
    spell.markAsUsed();
    _minigame.clearChain();
    _minigame.soundProxy().playSound(SoundProxy::SPELL_USE_SOUND, spell.abilityUseType());
    // A spell without abilities ends here, already marked as used, with no statistic and no
    // CAST_SPELL.
    if (spell.abilities().empty())
        return;

    if (_minigame.abilitiesController().checkImmunity(spell.abilityUseType(), *this)) {
        _minigame.effectsController().showImune(spell);
        // markAsUsed() may have locked the spell until its limited abilities end. None of them
        // starts on an immune target, so the lock is lifted here.
        spell.unlock();
    } else {
        startAbilities(spell);
    }

    if (userControlled)
        _minigame.stats().addStatValue(StatNames::SPELL_ANY);
    _minigame.dispatch(GameplayEvent::CAST_SPELL, spell.typeId());
    _minigame.sendTutorialEvent(TutorialEvent::AFTER_CAST_SPELL);
}

void Player::startAbilities(Spell& spell) {
    const AbilityList abilities = spell.abilities();
    // The table is built before the first ability acts, so what one ability changes cannot alter
    // which of the others are allowed in this cast.
    const std::vector<bool> allowed = spell.buildDependecyTable();
    Debug::log(fmt::format("cast spel dependency map: {}", fmt::join(allowed, ",")), Debug::LOG_CHANNEL_MINIGAME);

    for (std::size_t index = 0; index < abilities.size(); ++index) {
        if (!allowed[index])
            continue;
        const AbilityPtr& ability = abilities[index];
        _minigame.soundProxy().playSound(SoundProxy::CAST_SPELL, ability->castSound());
        if (ability->triggerType() == TriggerTypeNames::TRIGGER_IMMEDIATE)
            triggerAbility(ability);
        else
            _minigame.abilitiesController().addToActivateOnEndOfTurnList(ability);
    }
}

void Player::triggerAbility(const AbilityPtr& ability) {
    ability->update();
    _minigame.soundProxy().playSound(SoundProxy::TRIGGER_SPELL, ability->triggerSound());

    // Without a second player the other side is null, and the ability is then not registered as
    // limited.
    const Player* holder =
        ability->outcomeTarget() == IAbility::PLAYER ? this : _minigame.playerManager().otherSideOf(*this);
    if (holder && !ability->limitType().empty())
        _minigame.abilitiesController().addLimitedAbility(ability, *holder);

    // Comes after update(), so that the check sees the groups as the ability left them.
    if (_minigame.hub().logicManager().hasGroups())
        _minigame.hub().refillLogic().findGroupsAfterRefill();
}

void Player::checkSpellsAndCastIfNeeded() {
    if (!canCast())
        return;
    const bool playsHere = userControlled || _controller;
    // Updates over time run only when no spell was cast, while HP_CHECK goes out in both cases. A
    // remote player with no controller casts nothing from here.
    const bool hasCast = playsHere && castQueuedSpells();
    if (!hasCast)
        updateOverTime();
    dispatch(GameplayEvent::HP_CHECK, Value::map({{"inProgress", false}}));
}

bool Player::canCast() const {
    return !_minigame.anyActionsInProgress() && NodePointer::inProgress() == 0;
}

bool Player::castQueuedSpells() {
    // The longest queued spell goes first, and equal times keep their order. This reorders _spells
    // itself, so the lookups that return the first fitting spell follow the new order.
    std::ranges::stable_sort(_spells, {}, [](const auto& spell) { return spell->castingQueueTS(); });
    bool hasCast = false;
    // Looping over a copy keeps the iteration valid if a cast changes _spells. The board is asked
    // again for each spell, because the cast before it may have started actions; the spells left
    // over stay queued.
    for (const auto& spell : SpellList(_spells)) {
        if (spell->isReady() && spell->castingQueued() && canCast()) {
            castSpell(*spell, true);
            hasCast = true;
        }
    }
    return hasCast;
}

void Player::updateOverTime() {
    const PlayerManager& players = _minigame.playerManager();
    for (const Player* player : {players.currentEnemy(), players.currentPlayer()})
        if (player)
            _minigame.abilitiesController().updateActiveAbilities(AbilityNames::UPDATE_OVER_TIME, *player);
}

void Player::clearCastQueue() {
    for (const auto& spell : _spells)
        spell->clearCastingQueue();
}

// Example: a spell holds abilities A and B. When A ends while B is in stillActive the spell stays
// locked; when B ends too, nothing of it is left in the list and it unlocks.
void Player::checkSpellToUnlock(const AbilityPtr& ability, const AbilityList& stillActive) {
    Spell* spell =
        firstSpell(_spells, [&](const Spell& held) { return std::ranges::count(held.abilities(), ability) > 0; });
    if (spell && std::ranges::find_first_of(stillActive, spell->abilities()) == stillActive.end())
        spell->unlock();
}

// The shield is used up before health. With a shield of 10, a damage of 25 and a rawDamage of 30,
// the shield absorbs 10 and health loses 15. Since 30 is more than 15, the hit also shows as
// partly blocked. Health may drop below zero.
double Player::receiveDamage(double damage, double rawDamage, std::string_view damageType) {
    _previousDamage = {rawDamage, std::string(damageType)};
    const double absorbed = _shield > 0 ? std::min(damage, _shield) : 0;
    const double taken = damage - absorbed;
    _shield -= absorbed;
    _health -= taken;

    if (rawDamage > taken) {
        if (_view)
            _view->showBlockedDamage();
        _minigame.soundProxy().playSound(SoundProxy::BLOCKED);
    }
    if (_health <= 0)
        dispatch(GameplayEvent::HP_CHECK);
    _minigame.abilitiesController().updateLimits(AbilityNames::LIMIT_STRIKES, this);
    updateView();
    _minigame.sendTutorialEvent(TutorialEvent::DAMAGE);
    return taken;
}

double Player::heal(double amount) {
    // A player whose health is gone cannot be brought back by healing.
    if (_health <= 0)
        return 0;
    const double healed = _minigame.abilitiesController().updateModifiers(*this, ModifierTypes::CONDITION_HEAL, amount);
    forceHealth(_health + healed);
    _minigame.sendTutorialEvent(TutorialEvent::HEAL);
    return healed;
}

double Player::increaseShield(double amount) {
    forceShield(_shield + amount);
    return amount;
}

double Player::decreaseShield(double amount) {
    // Never takes more than there is: 8 from a shield of 5 takes 5 and answers 5.
    const double taken = std::min(amount, _shield);
    forceShield(_shield - taken);
    return taken;
}

void Player::forceHealth(double health) {
    // Only the upper bound is applied, and no HP_CHECK is sent from here.
    _health = std::min(_maxHealth, health);
    updateView();
}

void Player::forceShield(double shield) {
    _shield = shield;
    updateView();
}

void Player::updateView() {
    if (_view)
        _view->updateHealth(_health, _maxHealth, _shield);
    const bool isLow = _health < BELOW_HP_VALUE;
    // The exchange stands first so that the flag is updated on every call. Health going from 25 to
    // 15 plays the sound, from 15 to 10 does not; after a rise to 30 the next drop below 20 plays
    // it again.
    if (!std::exchange(_lowHealthAnnounced, isLow) && isLow)
        _minigame.soundProxy().playSound(SoundProxy::HP_BELOW, _id);
}

void Player::setCurse(int curse) {
    _curse = curse;
    // A curse set to 0 plays the down sound, while decreaseCurseCounter() counts down in silence.
    _minigame.soundProxy().playSound(curse > 0 ? SoundProxy::CURSE_UP : SoundProxy::CURSE_DOWN);
}

void Player::decreaseCurseCounter() {
    if (_curse > 0)
        --_curse;
}

} // namespace minigames
