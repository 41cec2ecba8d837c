/*
 * Fixes the text of each statistic's key in one place, so that code which writes a value and code
 * which reads it can agree. The text is the key: renaming a constant changes nothing, while
 * editing its string makes a different statistic.
 */
#pragma once

#include <string_view>

namespace minigames {

/// The keys of a level's gameplay statistics.
namespace StatNames {
inline constexpr std::string_view LONGEST_CHAIN = "longestChain";
inline constexpr std::string_view MATCH_ANY = "matchAny";
inline constexpr std::string_view MATCH_4 = "match4";
// A match of five is split by shape, while a match of four has a single key.
inline constexpr std::string_view MATCH_5_STRAIGHT = "match5Straight";
inline constexpr std::string_view MATCH_5_NOT_STRAIGHT = "match5NotStraight";
inline constexpr std::string_view MAX_DAMAGE_GIVEN_IN_TURN = "maxDamageGivenInTurn";
inline constexpr std::string_view MAX_DAMAGE_GIVEN_IN_BATTLE = "maxDamageGivenInBattle";
inline constexpr std::string_view MAX_DAMAGE_GIVEN_IN_CHAIN = "maxDamageGivenInChain";
// These three pair with the three maximum keys above, scope by scope: turn, battle and chain.
inline constexpr std::string_view TMP_DAMAGE_GIVEN_IN_TURN = "tmpDamageGivenInTurn";
inline constexpr std::string_view TMP_DAMAGE_GIVEN_IN_BATTLE = "tmpDamageGivenInBattle";
inline constexpr std::string_view TMP_DAMAGE_GIVEN_IN_CHAIN = "tmpDamageGivenInChain";
inline constexpr std::string_view GAME_TIME = "gameTime";
inline constexpr std::string_view GAME_TURNS = "gameTurns";
inline constexpr std::string_view GAME_MOVES = "gameMoves";
inline constexpr std::string_view GAME_WRONG_MOVES = "gameWrongMoves";
inline constexpr std::string_view TURN_MOVES = "turnMoves";
inline constexpr std::string_view SPELL_ANY = "spellAny";
} // namespace StatNames

} // namespace minigames
