/*
 * Keeps the abilities in force for each player and lets them change the numbers of play. Passive
 * abilities stand in the active list alone; limited ones also stand in the list of their limit
 * type, where updateLimits counts their progress and hands those that are used up to
 * removeAbility. updateModifiers passes a value through the active abilities whose conditions
 * hold, then runs their actions. The class also has a queue of abilities to trigger at the end of
 * a turn, and a count of holds that keep gameplay locked. A player must go through addPlayer
 * first, since lookups with at() throw for an unknown one.
 */
#include "minigames/common/abilities/AbilitiesController.h"

#include "minigames/MinigameManager.h"
#include "minigames/SoundProxy.h"
#include "minigames/consts/AbilityNames.h"
#include "minigames/events/GameplayEvent.h"
#include "minigames/match3/utils/Lists.h"
#include "minigames/players/IPlayerView.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "utils/Debug.h"

#include <fmt/format.h>

#include <algorithm>

using namespace platform;
using namespace utils;

namespace minigames {
namespace {

// These are the limits that have a list. An ability with any other limit type is turned away by
// addLimitedAbility.
constexpr std::array LIMIT_TYPES{AbilityNames::LIMIT_TURNS, AbilityNames::LIMIT_STRIKES, AbilityNames::LIMIT_MOVES,
                                 AbilityNames::LIMIT_MATCH};

bool hasValidCondition(const IAbility& ability, std::string_view name, const AbilityCondition::Types& types) {
    return std::ranges::any_of(ability.conditions(),
                               [&](const AbilityCondition& condition) { return condition.validate(name, types); });
}

// The member pointer chooses which modifiers count, so sums of addends and of multipliers share
// one loop.
double sumOf(const std::vector<AbilityModifier>& modifiers, bool (AbilityModifier::*belongs)() const, bool cursed) {
    double sum = 0;
    for (const AbilityModifier& modifier : modifiers)
        if ((modifier.*belongs)())
            sum += modifier.getModifyValue(cursed);
    return sum;
}

void logLine(const std::string& line) {
    Debug::log(line, Debug::LOG_CHANNEL_MINIGAME);
}

void runActions(const IAbility& ability, Player& owner, double value) {
    logLine(fmt::format("Modifiers, Actions execute: {} of {}", ability.actions().size(), ability.typeId()));
    // The loop runs over a copy, so an action may change the ability's own list without upsetting
    // it.
    for (const SkillActionPtr& action : std::vector(ability.actions()))
        action->execute(
            Value::map({{"useType", ability.abilityUseType()}, {"value", value}, {"owner", shared(&owner)}}));
}

} // namespace

AbilitiesController::PlayersAbilities::PlayersAbilities() {
    // Every known limit type gets its list at once, even an empty one, so a failed search means an
    // unknown type and not a player without abilities.
    for (const std::string_view limitType : LIMIT_TYPES)
        limitedAbilities.emplace(limitType, AbilityList());
}

void AbilitiesController::addPlayer(const Player& player) {
    // The player's address is the key, so the object must not move or be destroyed while it is
    // registered. Adding a player again starts them off with empty lists.
    _players[&player] = {};
}

void AbilitiesController::clean() {
    // The lists are swapped for fresh ones before any ability is cleaned, so code that clean()
    // sets off finds nothing active for that player and cannot disturb the loop. The players
    // themselves stay registered.
    for (auto& [player, abilities] : _players)
        for (const AbilityPtr& ability : std::exchange(abilities, {}).activeAbilities)
            ability->clean();
    _endOfTurnQueue.clear();
}

void AbilitiesController::increaseEndOfTurnLock() {
    // Holds nest, and the first one alone locks gameplay.
    if (_endOfTurnHolds == 0)
        _minigame.lockGameplay();
    ++_endOfTurnHolds;
    Debug::log(fmt::format("eoftLock: {}", _endOfTurnHolds));
}

void AbilitiesController::decreaseEndOfTurnLock() {
    // The count does not drop below 0. After two holds the first release returns early, and the
    // second goes on to unlock and dispatch.
    _endOfTurnHolds = std::max(_endOfTurnHolds - 1, 0);
    Debug::log(fmt::format("eoftLock: {}", _endOfTurnHolds));
    if (_endOfTurnHolds > 0)
        return;
    // Input comes back only if the current player is controlled by the user and nothing is still
    // moving. The event below goes out in either case, so listeners can carry on with an
    // opponent's turn too.
    if (_minigame.playerManager().currentPlayer()->userControlled && !_minigame.anyActionsInProgress())
        _minigame.unlockGameplay();
    dispatch(GameplayEvent::END_OFF_TURN_LOCK_OFF);
}

void AbilitiesController::addPassiveAbility(const AbilityPtr& ability, Player& player) {
    AbilityList& active = _players.at(&player).activeAbilities;
    // An ability that is already in force is neither listed nor updated a second time.
    if (contains(active, ability))
        return;
    active.push_back(ability);
    ability->update(Value::map({{"target", shared(&player)}}));
}

void AbilitiesController::addLimitedAbility(const AbilityPtr& ability, const Player& player) {
    // Nothing would ever wear out an ability of an unknown limit, so it does not come into force.
    AbilityList* limited = getLimitedAbilites(ability->limitType(), player);
    if (!limited)
        return;
    // It needs both lists: this one lets it wear out, the active one lets it take effect. Adding
    // an ability that is already there makes no second entry, but sets its progress back to 0.
    addOnce(*limited, ability);
    addOnce(_players.at(&player).activeAbilities, ability);
    ability->setLimitProgress(0);
}

void AbilitiesController::updateLimits(std::string_view limitType, Player* player, int amount,
                                       std::string_view params) {
    // Without a player there is nothing to count, and the call does nothing.
    const AbilityList* limited = player ? getLimitedAbilites(limitType, *player) : nullptr;
    if (!limited)
        return;

    // Worn-out abilities are gathered first and removed after the loop, because removeAbility
    // erases from the very list that the loop walks.
    AbilityList wornOut;
    const auto advance = [&](const AbilityPtr& ability) {
        ability->setLimitProgress(ability->limitProgress() + amount);
        // With a limit of 3 and steps of 1, the third event wears the ability out.
        if (ability->limitProgress() >= ability->limitValue())
            wornOut.push_back(ability);
    };
    for (const AbilityPtr& ability : *limited) {
        if (!params.empty() && ability->limitParams() == params)
            advance(ability);
        if (countsEventsOf(*ability, *player))
            advance(ability);
    }
    for (const AbilityPtr& ability : wornOut)
        removeAbility(ability, *player);
}

// The pointer is taken by value on purpose: erasing it from the lists may drop the other owners,
// and a reference into one of those lists would no longer be valid for the calls below.
void AbilitiesController::removeAbility(AbilityPtr ability, Player& player) {
    PlayersAbilities& abilities = _players.at(&player);
    for (auto& [limitType, limited] : abilities.limitedAbilities)
        std::erase(limited, ability);
    std::erase(abilities.activeAbilities, ability);
    ability->remove();

    // Read after the erasure, so the icon and the spells are judged by what remains.
    const AbilityList stillActive = getActiveAbiliteisForPlayer(player);
    if (ability->abilityUseType() == UseTypeNames::DEFENSIVE && player.view())
        player.view()->hideDefensiveIcon(hasDefenseEffect(stillActive));
    player.checkSpellToUnlock(ability, stillActive);
    // An ability aimed at the opponent was cast from the other side, so that player's spells are
    // checked as well.
    if (Player* caster = _minigame.playerManager().otherSideOf(player);
        caster && ability->outcomeTarget() == IAbility::OPPONENT)
        caster->checkSpellToUnlock(ability, stillActive);
    _minigame.soundProxy().playSound(SoundProxy::REMOVE_SPELL, ability->removeSound());
}

void AbilitiesController::suspendEffects() {
    const PlayerManager& players = _minigame.playerManager();
    for (const auto& player : players.playerList()) {
        for (const AbilityPtr& ability : getActiveAbiliteisForPlayer(*player)) {
            if (ability->limitType().empty())
                continue;
            // Limited abilities of the current enemy pause and those of everyone else go on.
            // Abilities without a limit are skipped above. The outcome depends on whose turn it
            // is, so the call has to follow a change of turn.
            if (player.get() == players.currentEnemy())
                ability->suspendEffect();
            else
                ability->continueEffect();
        }
    }
}

void AbilitiesController::updateActiveAbilities(std::string_view updateType, const Player& player) {
    // The getter returns a copy, so an update may add or remove abilities during the loop.
    for (const AbilityPtr& ability : getActiveAbiliteisForPlayer(player))
        if (ability->updateType() == updateType)
            ability->update();
}

// Adds up the multipliers instead of compounding them, and applies the addends last. A value of 10
// with multipliers 0.5 and 0.25 and an addend of 3 becomes 10 * 1.75 + 3 = 20.5. If no ability
// applies, the value comes back unchanged.
double AbilitiesController::updateModifiers(Player& player, std::string_view conditionName, double value,
                                            const AbilityCondition::Types& types) {
    AbilityList applying = getActiveAbiliteisForPlayer(player);
    std::erase_if(applying,
                  [&](const AbilityPtr& ability) { return !hasValidCondition(*ability, conditionName, types); });

    const bool cursed = player.curse() != 0;
    double multiplierSum = 0;
    double addendSum = 0;
    for (const AbilityPtr& ability : applying) {
        logModifierUse(*ability, player, types);
        multiplierSum += getModifyMultiplyValue(ability->modifiers(), cursed);
        addendSum += getModifyAddValue(ability->modifiers(), cursed);
    }

    // The cap keeps the factor at 0 or above, so reductions cannot turn a value's sign: a sum of
    // -1.5 gives 0, and the addends alone remain.
    const double factor = 1 + std::max(-1.0, multiplierSum);
    const double result = value * factor + addendSum;
    if (result != value)
        logLine(fmt::format("Modifiers, Value changed from: {:.2f} to: {:.2f} by multiply: {:.2f} and add: {:.2f}",
                            value, result, factor, addendSum));

    // The actions run after the sums are complete and receive the final value. What they change
    // among the abilities therefore affects later calls, not this result. The list made above also
    // keeps each ability alive while its actions run.
    for (const AbilityPtr& ability : applying)
        runActions(*ability, player, result);
    return result;
}

void AbilitiesController::addToActivateOnEndOfTurnList(const AbilityPtr& ability) {
    // An ability that is queued twice before the turn ends is triggered once.
    addOnce(_endOfTurnQueue, ability);
}

void AbilitiesController::activateAllOnEndOfTurn(Player* player) {
    if (!player)
        return;
    // The queue is emptied before the first trigger, so an ability queued by one of these triggers
    // waits for the next call. A null player leaves the queue as it is.
    for (const AbilityPtr& ability : std::exchange(_endOfTurnQueue, {}))
        player->triggerAbility(ability);
}

AbilityList AbilitiesController::getActiveAbiliteisForPlayer(const Player& player) const {
    return _players.at(&player).activeAbilities;
}

AbilityList AbilitiesController::getActiveAbiliteisForOpponent(const Player& player) const {
    const Player* opponent = _minigame.playerManager().playersOpponent(player);
    return opponent ? getActiveAbiliteisForPlayer(*opponent) : AbilityList();
}

bool AbilitiesController::checkImmunity(std::string_view useType, const Player& player) const {
    // Immunity comes from the opponent's active abilities. Without a current enemy nobody is
    // immune.
    return _minigame.playerManager().currentEnemy() &&
           std::ranges::any_of(getActiveAbiliteisForOpponent(player),
                               [useType](const AbilityPtr& ability) { return ability->checkImmunity(useType); });
}

double AbilitiesController::getModifyAddValue(const std::vector<AbilityModifier>& modifiers, bool cursed) {
    return sumOf(modifiers, &AbilityModifier::isAddMidifier, cursed);
}

double AbilitiesController::getModifyMultiplyValue(const std::vector<AbilityModifier>& modifiers, bool cursed) {
    return sumOf(modifiers, &AbilityModifier::isMultiplyMidifier, cursed);
}

bool AbilitiesController::hasDefenseEffect(const AbilityList& abilities) {
    return std::ranges::any_of(abilities, [](const AbilityPtr& ability) {
        return ability->hasModifier(ModifierTypes::CONDITION_RECEIVE_DAMAGE);
    });
}

AbilityList* AbilitiesController::getLimitedAbilites(std::string_view limitType, const Player& player) {
    auto& lists = _players.at(&player).limitedAbilities;
    if (const auto found = lists.find(limitType); found != lists.end())
        return &found->second;
    Debug::error(fmt::format("Limited ability list is not initialized for limitType: {}", limitType));
    return nullptr;
}

bool AbilitiesController::countsEventsOf(const IAbility& ability, const Player& player) const {
    const PlayerManager& players = _minigame.playerManager();
    // The player here is the one who bears the ability. A limit on PLAYER advances while the
    // bearer is the current enemy, and a limit on OPPONENT while the bearer is the current player.
    return (ability.limitTarget() == IAbility::PLAYER && &player == players.currentEnemy()) ||
           (ability.limitTarget() == IAbility::OPPONENT && &player == players.currentPlayer());
}

void AbilitiesController::logModifierUse(const IAbility& ability, const Player& player,
                                         const AbilityCondition::Types& types) const {
    const PlayerManager& players = _minigame.playerManager();
    const bool targetsEnemy = ability.limitTarget() == IAbility::OPPONENT && &player == players.currentPlayer();
    // There may be no current enemy, in which case the log line shows an empty id.
    const Player* target = targetsEnemy ? players.currentEnemy() : &player;
    logLine(fmt::format("Limit Target: {} cursed {}", target ? target->id() : "", player.curse() != 0));

    std::vector<std::string> conditions;
    for (const AbilityCondition& condition : ability.conditions())
        conditions.push_back(condition.toString());
    logLine(fmt::format("Modifiers, Condition is valid: {} with params: {}", fmt::join(conditions, ","),
                        types ? fmt::to_string(fmt::join(*types, ",")) : "null"));
}

} // namespace minigames
