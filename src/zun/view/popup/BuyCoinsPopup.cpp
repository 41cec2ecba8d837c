/*
 * Runs the coin shop: a list of packs, a button for a video and a heading that depends on whether
 * the player has run out of coins. The constructor sets up everything but the list, which show()
 * builds and fills. Choosing a pack closes the popup and then starts the purchase, while the close
 * button also ends the shop trip.
 */
#include "zun/view/popup/BuyCoinsPopup.h"

#include "platform/display/ColorMatrixFilter.h"
#include "platform/services/Device.h"
#include "sdkController/ChartBoostManager.h"
#include "zun/config/Language.h"
#include "zun/config/PopupNames.h"
#include "zun/manager/LanguageManager.h"
#include "zun/payments/PaymentsConst.h"
#include "zun/payments/PaymentsController.h"
#include "zun/payments/ShopTrip.h"
#include "zun/view/ZUNTheme.h"
#include "zun/view/popup/CoinSlot.h"

using namespace platform;
using sdkController::ChartBoostManager;

namespace zun {

namespace {

constexpr Point VIDEO_BUTTON_SIZE{550, 80};
constexpr Point LIST_SIZE{680, 460};
constexpr double ROW_GAP = 1;

/// In the order of the stores' product lists.
constexpr std::pair<std::string_view, double> TITLES_AND_PRICES[] = {
    {"Extra Coins", 0.99},   {"Pocketful Of Coins", 4.99},  {"Stack Of Coins", 9.99},
    {"Bag Of Coins", 19.99}, {"Truckload Of Coins", 49.99}, {"Bank Of Coins", 99.99},
};

std::vector<CoinOffer> coinOffers() {
    const auto ids = Device::instance().isIos() ? PaymentsConst::paymentsIosList() : PaymentsConst::paymentsList();
    std::vector<CoinOffer> offers;
    for (const auto& [title, price] : TITLES_AND_PRICES) {
        // The number of offers made so far is the index of the current row, so "Extra Coins" at
        // 0.99 takes the first id. Titles and ids must keep the same order, and at() throws if a
        // store's list has fewer than six.
        const std::string& id = ids.at(offers.size());
        offers.push_back({id, title, price, PaymentsConst::coinsOf(id)});
    }
    return offers;
}

void showVideo() {
    ChartBoostManager::instance().showVideo(ChartBoostManager::PLACEMENT_SHOP);
}

} // namespace

BuyCoinsPopup::BuyCoinsPopup(const Value& data) {
    createPopup(PopupNames::BUY_COINS_POPUP);
    PaymentsController::instance().refreshPayments();
    registerCloseButton();
    registerVideoButton();
    registerHeadPopupText(LanguageManager::byKey(data["outOfCoin"].toBool() ? Language::OUT_OF_COINS_HEAD_TEXT
                                                                            : Language::BUY_COINS_HEAD_TEXT));
}

void BuyCoinsPopup::registerVideoButton() {
    // Asked once, while the popup is being built; the label and the grey look stay as set here.
    const bool ready = ChartBoostManager::instance().isAvaliableVideo(ChartBoostManager::PLACEMENT_SHOP);
    Sprite& holder = group("videoButton");
    addGreenButton(holder, VIDEO_BUTTON_SIZE, showVideo, ready ? "Watch video for Free Coin!" : "No videos available");
    // Grey, but still taking taps: a video may have come in since.
    if (!ready)
        holder.setFilter(ColorMatrixFilter::greyscale());
}

void BuyCoinsPopup::show() {
    BasePopup::show();
    _packs = group("slotContainer").add<List>(ZUNTheme::GIFT_SROLLER_BLUE, ROW_GAP);
    _packs->setSize(LIST_SIZE.x, LIST_SIZE.y);
    for (const CoinOffer& offer : coinOffers())
        _packs->addRow<CoinSlot>(offer);
    // Added after the rows, so that filling the list can't pass for a choice.
    _packs->addListener(Event::CHANGE, this, &BuyCoinsPopup::onPackChosen);
}

void BuyCoinsPopup::onPackChosen() {
    const auto chosen = _packs->selectedRows<CoinSlot>();
    // A change that leaves nothing selected, or that comes while the popup is already leaving,
    // must not buy anything.
    if (chosen.empty() || isLeaving())
        return;
    // The chosen rows are held in a list of their own, so the pack can still be read below once
    // the selection is cleared.
    _packs->clearSelection();
    closeWith(CLOSE);
    PaymentsController::instance().buyProduct(chosen.front()->offerID());
}

void BuyCoinsPopup::onCloseButtonHandler() {
    closeWith(CLOSE);
    // Only this way out ends the trip here; onPackChosen() goes on to the payment instead.
    ShopTrip::end();
}

} // namespace zun
