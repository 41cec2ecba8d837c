#pragma once

#include "zun/view/base/BasePopup.h"

namespace zun {

/// The base of the popups that sell something for coins, and send a player who has too few on to the coin shop.
class BuyPopup : public BasePopup {
protected:
    /// Builds the layout, and marks the popup as the buy popup that was opened last.
    explicit BuyPopup(std::string_view layoutName);

    /// Takes the coins. If they do not suffice, it closes the popup with an empty exit code, sends GO_BUY_COINS,
    /// opens the shop and gives false.
    bool pay(int cost);
};

} // namespace zun
