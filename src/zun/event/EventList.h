#pragma once

#include <string_view>

/// The game-wide events of the bus.
namespace zun::EventList {

inline constexpr std::string_view ENERGY_CHANGED = "ENERGY_CHANGED";
/// Writes the whole profile to the local store.
inline constexpr std::string_view SAVE = "SAVE";
inline constexpr std::string_view LOAD = "LOAD";
inline constexpr std::string_view START_REFILL = "START_REFILL";
/// Data: the moment at which the next life comes back, in milliseconds since 1970.
inline constexpr std::string_view REFILL_TIMER = "REFILL_TIMER";
inline constexpr std::string_view REFILL_FINISHED = "REFILL_FINISHED";
/// A detour to the coin shop that began inside a level has ended.
inline constexpr std::string_view SHOW_NO_MOVES_POPUP = "SHOW_NO_MOVES_POPUP";
inline constexpr std::string_view SHOW_BUY_POWER_UP_POPUP = "SHOW_BUY_POWER_UP_POPUP";
/// Data of both: the power-up's type id, or none.
inline constexpr std::string_view POWERUP_LOCK = "powerupLock";
inline constexpr std::string_view POWERUP_UNLOCK = "powerupUnlock";
inline constexpr std::string_view GIFT_NO_CHANGED = "GIFT_NO_CHANGED";
/// Empties the local store; the profile in memory stays.
inline constexpr std::string_view CLEAR = "CLEAR";
/// Data: {unlock}.
inline constexpr std::string_view LOCK_HUD = "lockHud";

} // namespace zun::EventList
