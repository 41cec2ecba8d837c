/*
 * Binds the names that code uses for popups to the strings that PopupFactory is asked for. Callers
 * pass a constant to openPopup(), as the map and top HUD controllers do, so the strings are
 * written in one place. The string is what counts in a lookup, not the constant's name, and the
 * two can differ: NOT_ENOUGHT_POPUP holds "notEnoughCoins". Changing a string therefore means
 * renaming the layout with it.
 */
#pragma once

#include <string_view>

/// Each name is a popup's key in the factory and the name of its layout.
namespace zun::PopupNames {

// MapController opens this one with {levelID}, and opens it again after a booster was bought.
inline constexpr std::string_view START_GAME_POPUP = "startPopup";
inline constexpr std::string_view END_GAME_POPUP = "endGamePopup";
// The top HUD opens this as the second question on quitting a level. OK there means a restart.
inline constexpr std::string_view REPLAY_GAME_POPUP = "replayGamePopup";
inline constexpr std::string_view ASK_FOR_LIVES_POPUP = "askForLives";
inline constexpr std::string_view BUY_COINS_POPUP = "buyCoins";
inline constexpr std::string_view MESSAGES_POPUP = "messages";
inline constexpr std::string_view HOW_TO_PLAY_POPUP = "howToPlay";
inline constexpr std::string_view GAME_SETTINGS_POPUP = "gameSettings";
inline constexpr std::string_view GAME_SETTINGS_POPUP_REST = "gameSettingsRest";
// The first question on quitting a level. OK there leads on to REPLAY_GAME_POPUP.
inline constexpr std::string_view GAMEPLAY_SETTINGS_POPUP = "gameplaySettings";
inline constexpr std::string_view EXIT_GAME_POPUP = "exitGamePopup";
inline constexpr std::string_view FACEBOOK_CONNECT_POPUP = "facebookConnectionPopup";
inline constexpr std::string_view ERROR_POPUP = "errorPopup";
inline constexpr std::string_view TRANSACTION_STATUS_POPUP = "transactionStatusPopup";
inline constexpr std::string_view BUY_MOVES_POPUP = "buyMovesPopup";
// Expects {name, value}: the booster's display name and the amount that the player will own.
inline constexpr std::string_view BUY_POWER_UP_POPUP = "buyPowerUpPopup";
inline constexpr std::string_view NOT_ENOUGHT_POPUP = "notEnoughCoins";
inline constexpr std::string_view SEND_GIFT_POPUP = "sendGiftPopup";
inline constexpr std::string_view INTRODUCTION_GAME_POPUP = "gameIntoductionPopup";
inline constexpr std::string_view FB_CONNECTION_IN_PROGRESS = "fbConnectionInProgress";
inline constexpr std::string_view FB_CONNECTION_ERROR = "fbConnectedError";
inline constexpr std::string_view FB_CONNECTION_SUCCESS = "fbConnectedConfirm";
inline constexpr std::string_view MESSAGES_LIVES_FULL_POPUP = "messagesLivesFull";
inline constexpr std::string_view PROGRESS_POPUP = "progressPopup";
inline constexpr std::string_view NETWORK_ERROR_POPUP = "networkError";
inline constexpr std::string_view SEND_ASK_POPUP = "sendAskPopup";
inline constexpr std::string_view ASK_FOR_LIVES_FULL_POPUP = "askForLivesFull";
inline constexpr std::string_view RATE_US_POPUP = "rateUsPopup";
inline constexpr std::string_view LOG_IN_TO_GAME_CENTER_POPUP = "logToGameCenter";

} // namespace zun::PopupNames
