#pragma once

#include "platform/core/Singletons.h"
#include "zun/payments/IPaymentsController.h"

namespace platform {
class DisplayObject;
}

namespace zun {

/// The one entry to the platform's store, which its first use connects to. It tells the player how a purchase goes,
/// except in the Kindle edition, where the store's own screens do that.
class PaymentsController : public virtual platform::Object, public platform::Singleton<PaymentsController> {
public:
    /// As a hide delay: the status popup does not close by itself.
    static constexpr int STAYS = -1;

    explicit PaymentsController(platform::SingletonKey) {}
    void start(platform::SingletonKey);

    /// Google Play has reported that it cannot bill on this device.
    bool billingNotSupported = false;

    void buyProduct(std::string_view productId);
    std::optional<Offer> getCurrentOfferData(std::string_view productId) const;
    void refreshPayments();

    /// For the store controllers. A success credits the pack, also when no purchase is in progress.
    void transactionSuccess(std::string_view message, std::string_view productId, int hideDelay = STAYS);
    void transactionFail(std::string_view message, int hideDelay = STAYS);

private:
    void onConnectionPopupShown();
    void reportResult(std::string_view message, int hideDelay);
    std::shared_ptr<platform::DisplayObject> showStatus(std::string_view message, int hideDelay);
    void hideStatus();

    /// Null on a platform without a store.
    std::shared_ptr<IPaymentsController> _controller;
    std::weak_ptr<platform::DisplayObject> _statusPopup;
    std::string _productInProgress;
};

} // namespace zun
