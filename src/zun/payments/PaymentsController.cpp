#include "zun/payments/PaymentsController.h"

#include "zun/config/PopupNames.h"
#include "zun/manager/LocalNotificationManager.h"
#include "zun/manager/popup/PopupFactory.h"

using namespace platform;

namespace zun {

void PaymentsController::buyProduct(std::string_view productId) {
    if (!LocalNotificationManager::instance().isOnline())
        PopupFactory::instance().openPopup(PopupNames::NETWORK_ERROR_POPUP);
    else if (!_controller)
        PopupFactory::instance().openPopup(PopupNames::ERROR_POPUP,
                                           Value::map({{"errorText", "shop error, payments not init"}}));
    else
        _controller->buyProduct(productId);
}

std::optional<Offer> PaymentsController::getCurrentOfferData(std::string_view productId) const {
    return _controller ? _controller->getProductData(productId) : std::nullopt;
}

void PaymentsController::refreshPayments() {
    if (_controller)
        _controller->refreshPaymentsData();
}

} // namespace zun
