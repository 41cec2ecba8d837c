/*
 * Shows the balance and offers two ways on. Buying closes this popup and opens the coin shop,
 * while declining closes it and ends the shop trip. The back button counts as declining.
 */
#include "zun/view/popup/NotEnoughCoinsPopup.h"

#include "zun/config/PopupNames.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/payments/ShopTrip.h"
#include "zun/view/popup/Purse.h"

namespace zun {

namespace {

constexpr platform::Point BUY_BUTTON_SIZE{360, 100};
constexpr platform::Point EXIT_BUTTON_SIZE{250, 100};

} // namespace

NotEnoughCoinsPopup::NotEnoughCoinsPopup() {
    createPopup(PopupNames::NOT_ENOUGHT_POPUP);
    textField("userHC").setText(Purse::balanceText());
    addButton(group("buyCoins"), BUY_BUTTON_SIZE, &NotEnoughCoinsPopup::onBuyMoreHandler);
    addButton(group("closeButton"), EXIT_BUTTON_SIZE, &NotEnoughCoinsPopup::onCloseButtonHandler);
}

void NotEnoughCoinsPopup::onBuyMoreHandler() {
    closeWith(CLOSE);
    PopupFactory::instance().openPopup(PopupNames::BUY_COINS_POPUP);
}

// Only this path ends the trip, since a player who chose to buy is still on the way to the shop.
void NotEnoughCoinsPopup::onCloseButtonHandler() {
    closeWith(CLOSE);
    ShopTrip::end();
}

} // namespace zun
