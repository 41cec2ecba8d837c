#pragma once

#include <string_view>

/// The bitmap fonts.
namespace zun::FontNames {

inline constexpr std::string_view SCORE_GAME_FONT = "BlekitnyScoreNaPopupieKoncaGry";
inline constexpr std::string_view RED_HEAD_FONT = "CzerwonyNaglowkowy";
inline constexpr std::string_view COIN_FONT = "IloscCoinsow";
inline constexpr std::string_view BLUE_BUTTON_FONT = "NiebieskiButtony";
inline constexpr std::string_view POPUP_TEXT_FONT = "PopupText";
inline constexpr std::string_view BLUE_TEXT_FONT = "TekstNaBlekinym";
inline constexpr std::string_view GREEN_BUTTON_FONT = "ZielonyButton";
inline constexpr std::string_view YELLOW_SCORE_FONT = "ZoltyScore";
inline constexpr std::string_view MAP_LEVEL_FONT = "MapLevelFont";

/// These two come and go with the assets of the map and of a level.
inline constexpr std::string_view MAIN_FONT = "rundschriftMAP";
inline constexpr std::string_view GAMEPLAY_FONT = "gameplayFont";

} // namespace zun::FontNames
