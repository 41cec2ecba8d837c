#pragma once

#include "platform/core/Singletons.h"
#include "zun/payments/IPaymentsController.h"

namespace zun {

/// The one entry to the platform's store, which its first use connects to.
class PaymentsController : public virtual platform::Object, public platform::Singleton<PaymentsController> {
public:
    explicit PaymentsController(platform::SingletonKey) {}

    /// Google Play has reported that it cannot bill on this device.
    bool billingNotSupported = false;

    /// Runs the purchase of a coin pack, and tells the player how it goes.
    void buyProduct(std::string_view productId);
    std::optional<Offer> getCurrentOfferData(std::string_view productId) const;
    void refreshPayments();

private:
    /// Null on a platform without a store.
    std::shared_ptr<IPaymentsController> _controller;
};

} // namespace zun
