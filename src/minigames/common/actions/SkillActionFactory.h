#pragma once

#include "minigames/interfaces/ISkillAction.h"
#include "utils/Debug.h"

/// Turns the action names of a skill's outcome entries into board actions.
namespace minigames::SkillActionFactory {

/// Null for a name that is not known.
inline SkillActionPtr createActionByActionObject(const platform::Value& actionObject, MinigameManager&) {
    utils::Debug::error("Can't create action with name: " + actionObject["actionName"].textOr("noName"));
    return nullptr;
}

} // namespace minigames::SkillActionFactory
