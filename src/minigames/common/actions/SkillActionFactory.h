#pragma once

#include "minigames/interfaces/ISkillAction.h"

/// Builds the board action that a skill's description names. A name without an action is logged, and gives null.
namespace minigames::SkillActionFactory {

SkillActionPtr createAction(std::string_view actionName, const platform::Value& actionParams,
                            MinigameManager& minigame);
/// Reads {actionName, actionParams}.
SkillActionPtr createActionByActionObject(const platform::Value& actionObject, MinigameManager& minigame);

} // namespace minigames::SkillActionFactory
