/*
 * Counts the destroyed blocks that meet the type and property read from a skill's conditions, then
 * runs the skill's whole action list once for each. The count is finished before the first action
 * runs, so changes that actions make to the blocks cannot alter the number of runs.
 */
#include "minigames/common/observer/MatchAction.h"

#include "minigames/MinigameManager.h"
#include "minigames/SoundProxy.h"
#include "minigames/common/observer/SkillRule.h"
#include "minigames/consts/AbilityNames.h"
#include "minigames/match3/Block.h"

#include <algorithm>

namespace minigames {

using platform::Value;

MatchAction::MatchAction(const Value& conditions, const Value& actions, std::string_view skillName,
                         MinigameManager& minigame)
    : _minigame(minigame),
      _skillName(skillName),
      _blockType(SkillRule::blockType(conditions)),
      _actions(SkillRule::createActions(actions, minigame)) {
    const Value property = SkillRule::conditionParams(conditions, ConditionNames::CONDITION_MATCH_ACTION);
    // A condition that names no property makes the rule look for one called "default".
    _propertyName = property["propertyName"].textOr("default");
    _propertyValue = property["propertyValue"].textOr();
}

void MatchAction::afterGroupDestroy(const BlockList& group, bool) {
    auto runs = std::ranges::count_if(group, [this](const BlockPtr& block) { return meetsCondition(*block); });
    while (runs-- > 0)
        runActions();
}

bool MatchAction::meetsCondition(const Block& block) const {
    // The parameter is read only from blocks that have the property.
    return block.isType(_blockType) && block.hasProperty(_propertyName) &&
           block.getPropertyParam(_propertyName).textOr() == _propertyValue;
}

void MatchAction::runActions() {
    // The loop walks a copy, because clean() empties the member list and would invalidate the
    // iteration if an action led to it.
    for (const SkillActionPtr& action : std::vector(_actions))
        action->execute(Value::map({{"useType", "board"}}));
    _minigame.addInfoText(_skillName);
    _minigame.soundProxy().playSound(SoundProxy::ELEMENTAL_SOUND, _blockType);
}

} // namespace minigames
