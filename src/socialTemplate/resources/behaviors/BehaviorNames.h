/*
 * Gives each behaviour name one compile-time constant and gathers the constants in an array, so
 * that code can refer to a single behaviour or walk through them all. The constants are views of
 * string literals, so they stay valid for the whole run and can be kept without copying. Being
 * inline, they can be included from many source files without clashing.
 */
#pragma once

#include <array>
#include <string_view>

/// The behaviours by which the bank keeps lists of descriptions and of items.
namespace socialTemplate::BehaviorNames {

// The one value without the "Behavior" ending, so a name can't be built by adding that ending to a
// stem.
inline constexpr std::string_view COLLECTIBLE_BEHAVIOR = "collectible";
inline constexpr std::string_view PURCHASABLE_BEHAVIOR = "purchasableBehavior";
inline constexpr std::string_view TRACKING_BEHAVIOR = "trackingBehavior";
inline constexpr std::string_view MARKET_BEHAVIOR = "marketBehavior";
inline constexpr std::string_view GIFT_BEHAVIOR = "giftBehavior";
inline constexpr std::string_view MONETIZATION_BEHAVIOR = "monetizationBehavior";
inline constexpr std::string_view BLOCK_BEHAVIOR = "blockBehavior";
inline constexpr std::string_view CONFIG_BEHAVIOR = "configBehavior";
inline constexpr std::string_view SKILL_BEHAVIOR = "skillBehavior";
inline constexpr std::string_view AURA_BEHAVIOR = "auraBehavior";
inline constexpr std::string_view JEWEL_BEHAVIOR = "jewelBehavior";
inline constexpr std::string_view QUEST_BEHAVIOR = "questBehavior";
inline constexpr std::string_view QUEST_TASK_BEHAVIOR = "questTaskBehavior";
inline constexpr std::string_view LOCATION_BEHAVIOR = "locationBehavior";
inline constexpr std::string_view LEVEL_BEHAVIOR = "levelBehavior";
inline constexpr std::string_view HERO_BEHAVIOR = "heroBehavior";
inline constexpr std::string_view SKIN_BEHAVIOR = "skinBehavior";
inline constexpr std::string_view TUTORIAL_BEHAVIOR = "tutorialBehavior";
inline constexpr std::string_view RANK_BEHAVIOR = "rankBehavior";
inline constexpr std::string_view EXCHANGE_BEHAVIOR = "exchangeBehavior";
inline constexpr std::string_view LADDER_BEHAVIOR = "ladderBehavior";

// The size follows from the entries, and nothing ties the array to the constants above: a new
// constant that is not added here still compiles, but is missed by code that walks the array.
inline constexpr std::array availableBehaviors = {
    COLLECTIBLE_BEHAVIOR,  PURCHASABLE_BEHAVIOR, TRACKING_BEHAVIOR,   MARKET_BEHAVIOR,   GIFT_BEHAVIOR,
    MONETIZATION_BEHAVIOR, BLOCK_BEHAVIOR,       CONFIG_BEHAVIOR,     SKILL_BEHAVIOR,    AURA_BEHAVIOR,
    JEWEL_BEHAVIOR,        QUEST_BEHAVIOR,       QUEST_TASK_BEHAVIOR, LOCATION_BEHAVIOR, LEVEL_BEHAVIOR,
    HERO_BEHAVIOR,         SKIN_BEHAVIOR,        TUTORIAL_BEHAVIOR,   RANK_BEHAVIOR,     EXCHANGE_BEHAVIOR,
    LADDER_BEHAVIOR};

} // namespace socialTemplate::BehaviorNames
