/*
 * Holds the fixed texts by which skills and abilities are described, grouped by the role each text
 * plays. Code compares them with text from skill data: MatchAction, for one, passes its condition
 * name to SkillRule::conditionParams, which looks for an exact match. Changing a value therefore
 * means changing the data as well, while an identifier can be renamed in code alone.
 */
#pragma once

#include <string_view>

namespace minigames {

/// How an ability is limited, when it is updated and which value it modifies.
namespace AbilityNames {
inline constexpr std::string_view LIMIT_TURNS = "LIMIT_TURNS";
inline constexpr std::string_view LIMIT_MOVES = "LIMIT_MOVES";
inline constexpr std::string_view UPDATE_TURNS = "UPDATE_TURNS";
inline constexpr std::string_view LIMIT_STRIKES = "LIMIT_STRIKES";
inline constexpr std::string_view MODIFY_DAMAGE_ANY = "MODIFY_DAMAGE_ANY";
// This text also begins MODIFY_DAMAGE_ANY, so a prefix test accepts both while an equality test
// tells them apart. Code that tests prefixes has to check the longer one first.
inline constexpr std::string_view MODIFY_DAMAGE_ = "MODIFY_DAMAGE_";
inline constexpr std::string_view MODIFY_COLLECTED_MANA_ANY = "MODIFY_COLLECTED_MANA_ANY";
// The same overlap exists here with MODIFY_COLLECTED_MANA_ANY.
inline constexpr std::string_view MODIFY_COLLECTED_MANA_ = "MODIFY_COLLECTED_MANA_";
inline constexpr std::string_view MODIFY_HEAL = "MODIFY_HEAL";
inline constexpr std::string_view MODIFY_CURSE = "MODIFY_CURSE";
// Ends in an underscore like the two above, but has no ANY form in this list.
inline constexpr std::string_view MODIFY_START_MANA_ = "MODIFY_START_MANA_";
inline constexpr std::string_view MODIFY_ADD_TIME = "MODIFY_ADD_TIME";
inline constexpr std::string_view MODIFY_ADD_TURN = "MODIFY_ADD_TURN";
inline constexpr std::string_view LIMIT_MATCH = "LIMIT_MATCH";
inline constexpr std::string_view UPDATE_OVER_TIME = "UPDATE_OVER_TIME";
} // namespace AbilityNames

/// The moments at which an ability may modify a value.
namespace ModifierTypes {
// These share the CONDITION_ prefix with ConditionNames below, but no value occurs in both groups,
// so a text belongs to one of them at most.
inline constexpr std::string_view CONDITION_RECEIVE_DAMAGE = "CONDITION_RECEIVE_DAMAGE";
inline constexpr std::string_view CONDITION_DEAL_DAMAGE = "CONDITION_DEAL_DAMAGE";
inline constexpr std::string_view CONDITION_CHARGE_SPELL = "CONDITION_CHARGE_SPELL";
inline constexpr std::string_view CONDITION_HEAL = "CONDITION_HEAL";
inline constexpr std::string_view CONDITION_ADD_TIME = "CONDITION_ADD_TIME";
inline constexpr std::string_view CONDITION_ADD_MOVE = "CONDITION_ADD_MOVE";
inline constexpr std::string_view CONDITION_BLOCKS_DESTROYED = "CONDITION_BLOCKS_DESTROYED";
inline constexpr std::string_view CONDITION_TURN_END = "CONDITION_TURN_END";
inline constexpr std::string_view CONDITION_TURN_START = "CONDITION_TURN_START";
inline constexpr std::string_view CONDITION_BLOCKS_MATCHED = "CONDITION_BLOCKS_MATCHED";
} // namespace ModifierTypes

/// The values of a skill's "useType".
namespace UseTypeNames {
// Here the values are lower case and differ from their identifiers, unlike in the other groups.
// MatchAction passes "board" as a useType, which is not listed, so a reader of that field must
// expect other values.
inline constexpr std::string_view RAGE = "rage";
inline constexpr std::string_view PASSIVE = "passive";
inline constexpr std::string_view CONTROL = "control";
inline constexpr std::string_view DEFENSIVE = "defensive";
inline constexpr std::string_view OFFFENSIVE = "offensive";
inline constexpr std::string_view ENVIRONMENT = "environment";
inline constexpr std::string_view ULTIMATE = "ultimate";
inline constexpr std::string_view SWAP = "swap";
inline constexpr std::string_view AURA = "aura";
} // namespace UseTypeNames

/// When the outcome of a cast skill takes effect.
namespace TriggerTypeNames {
inline constexpr std::string_view TRIGGER_IMMEDIATE = "TRIGGER_IMMEDIATE";
inline constexpr std::string_view TRIGGER_POINTER = "TRIGGER_POINTER";
inline constexpr std::string_view TRIGGER_PURCHASE = "TRIGGER_PURCHASE";
// The word order differs from CONDITION_TURN_END, and the two texts are not interchangeable.
inline constexpr std::string_view TRIGGER_END_OF_TURN = "TRIGGER_END_OF_TURN";
} // namespace TriggerTypeNames

/// The conditions of a skill's outcome entries.
namespace ConditionNames {
inline constexpr std::string_view CONDITION_LONG_MATCH = "CONDITION_LONG_MATCH";
// Although this text begins CONDITION_MATCH_ACTION, SkillRule::conditionParams compares whole
// names and keeps the two apart.
inline constexpr std::string_view CONDITION_MATCH = "CONDITION_MATCH";
// MatchAction reads "propertyName" and "propertyValue" from the parameters of this condition.
inline constexpr std::string_view CONDITION_MATCH_ACTION = "CONDITION_MATCH_ACTION";
inline constexpr std::string_view CONDITION_USE_ABILITY = "CONDITION_USE_ABILITY";
inline constexpr std::string_view CONDITION_CURSE = "CONDITION_CURSE";
} // namespace ConditionNames

} // namespace minigames
