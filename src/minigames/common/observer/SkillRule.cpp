/*
 * Picks conditions out of a skill's outcome entry by name and builds its actions through the
 * factory.
 */
#include "minigames/common/observer/SkillRule.h"

#include "minigames/common/actions/SkillActionFactory.h"

namespace minigames::SkillRule {

using platform::Value;

Value conditionParams(const Value& conditions, std::string_view conditionName) {
    Value params;
    for (const Value& condition : conditions.items()) {
        // The search goes on after a hit, so a later condition of the same name replaces an
        // earlier one.
        if (condition["conditionName"].textOr() == conditionName)
            params = condition["conditionParams"];
    }
    return params;
}

std::string blockType(const Value& conditions) {
    return conditionParams(conditions, "CONDITION_TYPE")["type"].textOr();
}

std::vector<SkillActionPtr> createActions(const Value& actions, MinigameManager& minigame) {
    std::vector<SkillActionPtr> made;
    for (const Value& actionObject : actions.items()) {
        // Callers can run the results without null checks, but positions may not line up with the
        // input list.
        if (auto action = SkillActionFactory::createActionByActionObject(actionObject, minigame))
            made.push_back(std::move(action));
    }
    return made;
}

} // namespace minigames::SkillRule
