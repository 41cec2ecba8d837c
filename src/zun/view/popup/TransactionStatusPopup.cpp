#include "zun/view/popup/TransactionStatusPopup.h"

#include "platform/core/FrameLoop.h"
#include "zun/config/PopupNames.h"
#include "zun/payments/ShopTrip.h"

using namespace platform;

namespace zun {

TransactionStatusPopup::TransactionStatusPopup(const Value& data) {
    createPopup(PopupNames::TRANSACTION_STATUS_POPUP);
    registerHeadPopupText();
    setBodyText("desText", data["message"].textOr());
    if (const int hideDelay = data["hideDelay"].toInt(); hideDelay > 0)
        rootClock().delayCall(hideDelay, this, &TransactionStatusPopup::onTimeUp);
}

void TransactionStatusPopup::onTimeUp() {
    // A popup that has made way for a later result leaves the end of the trip to that one.
    if (isLeaving())
        return;
    closeWith(CLOSE);
    ShopTrip::end();
}

} // namespace zun
