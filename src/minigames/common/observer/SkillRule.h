#pragma once

#include "minigames/interfaces/ISkillAction.h"

/// Reads the parts of an outcome entry with which a skill adds a rule to the board.
namespace minigames::SkillRule {

/// The "conditionParams" of the last condition of that name; absent when there is none.
platform::Value conditionParams(const platform::Value& conditions, std::string_view conditionName);
/// The block type that the conditions ask for; empty when they name none.
std::string blockType(const platform::Value& conditions);
/// An action that cannot be made is left out.
std::vector<SkillActionPtr> createActions(const platform::Value& actions, MinigameManager& minigame);

} // namespace minigames::SkillRule
