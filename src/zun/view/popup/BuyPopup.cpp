/*
 * Holds the step the buy popups share: spend the coins and report success, or close the popup and
 * lead the player to the shop.
 */
#include "zun/view/popup/BuyPopup.h"

#include "zun/manager/BackButtonManager.h"
#include "zun/view/popup/Purse.h"

namespace zun {

BuyPopup::BuyPopup(std::string_view layoutName) {
    createPopup(layoutName);
    BackButtonManager::instance().lastKeyPopup = layoutName;
}

bool BuyPopup::pay(int cost) {
    if (Purse::spend(cost))
        return true;
    closeWith("");
    dispatch(GO_BUY_COINS, outcome());
    Purse::openShopForMore();
    return false;
}

} // namespace zun
