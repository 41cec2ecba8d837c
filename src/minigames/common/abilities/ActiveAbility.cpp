/*
 * Builds an ability from one outcome entry of a skill, then drives its actions and its curse
 * changes. An update runs the actions with the skill's use type and afterwards changes the enemy's
 * curse, while calls to remove, suspend or continue are handed on to the same actions. Cleaning
 * drops actions, conditions and special sounds, so a later update runs no action.
 */
#include "minigames/common/abilities/ActiveAbility.h"

#include "minigames/MinigameManager.h"
#include "minigames/common/actions/SkillActionFactory.h"
#include "minigames/consts/AbilityNames.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "platform/core/Number.h"
#include "socialTemplate/resources/ResourceDescription.h"
#include "socialTemplate/resources/ResourceManager.h"
#include "socialTemplate/resources/behaviors/SkillBehavior.h"

#include <algorithm>

using namespace platform;

namespace minigames {
namespace {

constexpr std::string_view ANY = "ANY";

AbilityCondition readCondition(const Value& condition) {
    const Value params = condition["conditionParams"];
    return {condition["conditionName"].textOr(), params["type"].textOr(ANY), params["value"].toInt()};
}

// A fractional result becomes 0 and is not rounded: 4 stays 4, but 1.5 gives 0.
int wholeOrZero(double number) {
    return toInt(number) == number ? toInt(number) : 0;
}

} // namespace

ActiveAbility::ActiveAbility(const socialTemplate::SkillBehavior& skill, MinigameManager& minigame, int index,
                             double preCharged)
    : _minigame(minigame),
      _outcome(skill.outcomeData.at(index)),
      _typeId(skill.typeId),
      _useType(skill.useType),
      _preCharged(preCharged) {
    if (const auto* described = socialTemplate::ResourceManager::instance().getResourceDescriptionByTypeId(_typeId)) {
        _name = described->name();
        _description = described->description();
    }
    for (const Value& condition : _outcome["condition"].items())
        _conditions.push_back(readCondition(condition));
    for (const Value& actionObject : _outcome["actions"].items())
        addAction(actionObject);
    for (const Value& modifier : _outcome["modifiers"].items())
        _modifiers.emplace_back(modifier);
}

void ActiveAbility::addAction(const Value& actionObject) {
    // An entry for which the factory gives no action is skipped together with its sound.
    const SkillActionPtr action = SkillActionFactory::createActionByActionObject(actionObject, _minigame);
    if (!action)
        return;
    action->setParentAbility(this);
    _actions.push_back(action);
    if (!actionObject["sound"].isNothing())
        _specialSounds.push_back(actionObject["sound"].toText());
}

void ActiveAbility::update(const Value&) {
    // Runs over a copy, so an action that changes the list, for instance by cleaning the ability,
    // does not break the loop.
    for (const SkillActionPtr& action : std::vector(_actions))
        action->execute(Value::map({{"useType", _useType}}));
    curseEnemy();
}

void ActiveAbility::curseEnemy() {
    Player* enemy = _minigame.playerManager().currentEnemy();
    if (!enemy || _useType != UseTypeNames::OFFFENSIVE)
        return;
    // Every modifier starts from the same count, so the last one wins.
    const int curse = enemy->curse();
    // A count other than 0 selects the cursed parameter. With a curse of 3 and no cursedParam, "*"
    // with 2 sets 6, while "/" with 2 gives 1.5 and so sets 0.
    for (const AbilityModifier& modifier : _modifiers)
        if (modifier.valueType() == AbilityNames::MODIFY_CURSE)
            enemy->setCurse(wholeOrZero(modifier.modify(curse, curse != 0)));
}

void ActiveAbility::remove() {
    std::ranges::for_each(std::vector(_actions), &ISkillAction::remove);
}

void ActiveAbility::clean() {
    _specialSounds.clear();
    _conditions.clear();
    // The member is emptied before the first action is cleaned, so nothing called from there finds
    // the actions still listed.
    std::ranges::for_each(std::exchange(_actions, {}), &ISkillAction::clean);
}

void ActiveAbility::setSuspended(bool suspended) {
    if (!limits()["suspend"].toBool())
        return;
    // With reverseSuspend the two calls trade places: suspending continues the effects, and
    // continuing suspends them.
    const bool suspends = suspended != limits()["reverseSuspend"].toBool();
    std::ranges::for_each(std::vector(_actions),
                          suspends ? &ISkillAction::suspendEffect : &ISkillAction::continueEffect);
}

// ANY covers every use type; without an immunity entry nothing matches, not even an empty use
// type.
bool ActiveAbility::checkImmunity(std::string_view useType) const {
    const std::string immuneTo = immunity();
    return immuneTo == ANY || (!immuneTo.empty() && immuneTo == useType);
}

bool ActiveAbility::isUseful() const {
    return std::ranges::any_of(_actions, &ISkillAction::isUseful) || !immunity().empty() || !_modifiers.empty();
}

// Compares condition names alone, so it does not tell whether a block type fits or any modifier
// exists.
bool ActiveAbility::hasModifier(std::string_view conditionName) const {
    return std::ranges::count(_conditions, conditionName, &AbilityCondition::conditionName) > 0;
}

} // namespace minigames
