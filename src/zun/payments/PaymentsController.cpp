/*
 * Chooses the store controller for the platform, starts purchases through it and turns their
 * results into coins and messages. Outside the Kindle edition a purchase first opens a waiting
 * popup, and the store is called once that is shown. The controller later reports success or
 * failure, which removes the waiting popup and opens one with the result. A weak pointer to the
 * latest status popup ties these steps together.
 */
#include "zun/payments/PaymentsController.h"

#include "platform/ui/PopUpManager.h"
#include "sdkController/FlurryManager.h"
#include "zun/config/CommandNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/event/PopupEvents.h"
#include "zun/manager/LocalNotificationManager.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/payments/AndroidPaymentsController.h"
#include "zun/payments/IOSPaymentsController.h"
#include "zun/payments/KindlaPaymentsController.h"
#include "zun/payments/PaymentsConst.h"
#include "zun/payments/ShopTrip.h"

using namespace platform;
using sdkController::FlurryManager;

namespace zun {

// The Kindle edition also counts as Android, so it has to be tested before the plain Android case.
// On any other platform _controller stays null, which the other methods check for.
void PaymentsController::start(SingletonKey) {
    if (Device::instance().isIos())
        _controller = create<IOSPaymentsController>();
    else if (Device::instance().isAndroid() && GlobalConfig::isKindla())
        _controller = create<KindlaPaymentsController>();
    else if (Device::instance().isAndroid())
        _controller = create<AndroidPaymentsController>();
}

void PaymentsController::buyProduct(std::string_view productId) {
    const auto& popups = PopupFactory::instance();
    if (!LocalNotificationManager::instance().isOnline()) {
        popups.openPopup(PopupNames::NETWORK_ERROR_POPUP);
    } else if (!_controller) {
        popups.openPopup(PopupNames::ERROR_POPUP, Value::map({{"errorText", "shop error, payments not init"}}))
            ->addListener(PopupEvents::POPUP_HIDDEN, this, ShopTrip::end);
    } else if (GlobalConfig::isKindla()) {
        _controller->buyProduct(productId);
    } else {
        // The id is copied into a member because the popup is shown later, when the text behind
        // the string_view may be gone.
        _productInProgress = productId;
        showStatus("shop connection...", STAYS)
            ->addListener(PopupEvents::POPUP_SHOWN, this, &PaymentsController::onConnectionPopupShown);
    }
}

void PaymentsController::onConnectionPopupShown() {
    _controller->buyProduct(_productInProgress);
}

std::optional<Offer> PaymentsController::getCurrentOfferData(std::string_view productId) const {
    return _controller ? _controller->getProductData(productId) : std::nullopt;
}

void PaymentsController::refreshPayments() {
    if (_controller)
        _controller->refreshPaymentsData();
}

// The waiting popup is removed first, since reportResult() can open another one and overwrite
// _statusPopup, after which the old one could no longer be found.
void PaymentsController::transactionSuccess(std::string_view message, std::string_view productId, int hideDelay) {
    hideStatus();
    // An id that PaymentsConst does not know gives 0 coins here, while the success is still logged
    // and reported.
    GameEventDispatcher::instance().execute(CommandNames::UPDATE_HARD_CURRENCY_COMAND,
                                            Value::map({{"hc", PaymentsConst::coinsOf(productId)}}));
    // This comes after the command because it logs the player's coins as they stand at this point,
    // not the size of the pack.
    FlurryManager::instance().logEventWithParams(FlurryManager::ADD_COIN, productId,
                                                 std::to_string(GlobalConfig::userModel().coins()));
    reportResult(message, hideDelay);
}

void PaymentsController::transactionFail(std::string_view message, int hideDelay) {
    hideStatus();
    reportResult(message, hideDelay);
}

// The Kindle edition ends the shop trip at once and drops the message.
void PaymentsController::reportResult(std::string_view message, int hideDelay) {
    if (GlobalConfig::isKindla())
        ShopTrip::end();
    else
        showStatus(message, hideDelay);
}

DisplayObjectPtr PaymentsController::showStatus(std::string_view message, int hideDelay) {
    auto popup = PopupFactory::instance().openPopup(PopupNames::TRANSACTION_STATUS_POPUP,
                                                    Value::map({{"message", message}, {"hideDelay", hideDelay}}));
    // Held weakly, so this member does not keep a popup alive that has closed by itself.
    _statusPopup = popup;
    return popup;
}

// The member is emptied in the same step as it is read, so a second call finds nothing. A popup
// that is already gone makes lock() return null, and nothing is removed.
void PaymentsController::hideStatus() {
    // Through the popup manager, which drops a popup that still waits in its queue.
    if (const auto popup = std::exchange(_statusPopup, {}).lock())
        PopUpManager::removePopUp(popup);
}

} // namespace zun
