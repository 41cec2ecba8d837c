/*
 * Messages pick a command by one of these strings, so the constants are the one place where sender
 * and registry agree on spelling.
 */
#pragma once

#include <string_view>

/// The keys of the command registry.
namespace zun::CommandNames {

inline constexpr std::string_view CHANGE_SCENE_COMMAND = "changeSceneCommand";
inline constexpr std::string_view INIT_SCENE_COMMAND = "initSceneCommand";
inline constexpr std::string_view CLEAN_CONTROLLER_COMMAND = "cleanControllerCommand";
inline constexpr std::string_view CUSTOMIZE_HUD_COMMAND = "customizeHudCommand";
inline constexpr std::string_view MANAGE_PRELOADER_COMMAND = "managePreloaderCommand";
// From here on the key repeats the constant's own name, unlike the camel-case keys above, so a key
// cannot be guessed.
inline constexpr std::string_view INIT_RESOURCE_MANAGER_COMMAND = "INIT_RESOURCE_MANAGER_COMMAND";
inline constexpr std::string_view END_GAME_COMMAND = "END_GAME_COMMAND";
inline constexpr std::string_view EXIT_GAME_COMMAND = "EXIT_GAME_COMMAND";
inline constexpr std::string_view UPDATE_HARD_CURRENCY_COMAND = "UPDATE_HARD_CURRENCY_COMAND";

} // namespace zun::CommandNames
