#pragma once

#include "platform/core/Value.h"

namespace zun {

/// What a popup tells its opener, who needs to know nothing else of it.
struct PopupEvents {
    /// The slide-in has ended.
    static constexpr std::string_view POPUP_SHOWN = "popupShown";
    /// The slide-out has ended; the popup is still on the stage. Data: {exit, resultData}, each null when not set.
    static constexpr std::string_view POPUP_HIDDEN = "popupHidden";
    /// A buy popup sends the player on to the coin shop. Data as for POPUP_HIDDEN.
    static constexpr std::string_view GO_BUY_COINS = "goBuyCoins";

    static constexpr std::string_view OK = "ok";
    static constexpr std::string_view CLOSE = "close";

    /// The exit code in the data of POPUP_HIDDEN; empty when there is none.
    static std::string exitOf(const platform::Value& hiddenData) { return hiddenData["exit"].textOr(); }
};

} // namespace zun
