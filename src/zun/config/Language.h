/*
 * Code asks for a text by one of these keys and the language file supplies the words, so wording
 * can change without touching the code. A misspelt constant stops the build, whereas a key that
 * differs from the one in the file can only show at run time. Change a key here and in the
 * language file together.
 */
#pragma once

#include <string_view>

/// Keys of the language file.
namespace zun::Language {

inline constexpr std::string_view BUTTON_OK = "button_ok";
inline constexpr std::string_view BUTTON_NEXT = "button_next";
inline constexpr std::string_view BUTTON_START = "button_start";
inline constexpr std::string_view BUTTON_GAME_CENTER = "button_gamecenter";
inline constexpr std::string_view BUTTON_SUPPORT = "button_support";
// A separate entry from BUTTON_INVITE_FRIENDS below, so the two labels can be worded differently.
inline constexpr std::string_view BUTTON_INVITE = "button_invite";
inline constexpr std::string_view BUTTON_PLAY = "button_play";
inline constexpr std::string_view SELECT_ALL = "select_all";
inline constexpr std::string_view BUTTON_SEND_LIVES = "button_send_lives";
inline constexpr std::string_view BUTTON_ACCEPT = "button_accept";
inline constexpr std::string_view BUTTON_FACEBOOK_CONNECTION = "button_facebook_connection";
inline constexpr std::string_view BUTTON_SHARE = "button_share";
inline constexpr std::string_view BUTTON_REPLAY = "button_replay";
inline constexpr std::string_view LEVEL_HEAD_TEXT = "level_head_text";
inline constexpr std::string_view NETWORK_ERROR_HEAD_TEXT = "network_error_head_text";
inline constexpr std::string_view NETWORK_ERROR_MESSAGE_TEXT = "network_error_message_text";
inline constexpr std::string_view BUY_POWER_UP_TEXT = "buy_powerup_text";
// The style of the keys changes here from underscores to camel case. The file must match each key
// exactly, capitals included.
inline constexpr std::string_view BUY_COINS_HEAD_TEXT = "buyCoinsHeadText";
inline constexpr std::string_view OUT_OF_COINS_HEAD_TEXT = "outOfCoinsHeadText";
inline constexpr std::string_view FACEBOOK_POPUP_TEXT = "facebookPopupText";
/// A prefix: the page number follows.
inline constexpr std::string_view HELP_TEXT = "help_text_";
inline constexpr std::string_view HUD_MOVES = "hudMoves";
inline constexpr std::string_view HUD_SCORE = "hudScore";
inline constexpr std::string_view HUD_TARGET = "hudTarget";
inline constexpr std::string_view BUTTON_INVITE_FRIENDS = "buttonInviteFriends";
// This key does not follow its constant's name: it has no "button" in front and ends in "Btn".
inline constexpr std::string_view BUTTON_ASK_FOR_LIVES_BTN = "askForLivesBtn";
inline constexpr std::string_view SHARE_TITLE = "SHARE_TITLE";
inline constexpr std::string_view SHARE_MESSAGE = "SHARE_MESSAGE";
inline constexpr std::string_view SHARE_TXT = "SHARE_TXT";
// The prefix is in capitals and the rest in lower case, in the key as well as in the file.
inline constexpr std::string_view FB_GIFT_TITLE = "FB_gift_title";
inline constexpr std::string_view FB_GIFT_MESSAGE = "FB_gift_message";
inline constexpr std::string_view FB_ASK_TITLE = "FB_ask_title";
inline constexpr std::string_view FB_ASK_MESSAGE = "FB_ask_message";
inline constexpr std::string_view FB_INVITE_MESSAGE = "FB_invite_message";

} // namespace zun::Language
