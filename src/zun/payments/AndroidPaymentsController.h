#pragma once

#include "zun/payments/BasePaymentsController.h"

#include <set>

namespace zun {

/// Google Play. A pack is credited only once the store has consumed it, and whatever the inventory holds is consumed
/// whenever it loads, so a purchase that was cut short is made good at the next start.
class AndroidPaymentsController : public BasePaymentsController, private platform::GoogleBilling::Listener {
public:
    AndroidPaymentsController();

    void buyProduct(std::string_view productId) override;
    void refreshPaymentsData() override;

private:
    using Error = platform::GoogleBilling::Error;

    void onCreated() override;
    Revenue revenueOf(const platform::Product& product) const override;
    void setBillingNotSupported(bool notSupported);
    void logError(std::string_view what, const Error& error) const;

    void onServiceReady() override;
    void onServiceNotSupported() override;
    void onItemDetailsLoaded(const platform::Products& items) override;
    void onItemDetailsFailed(const Error& error) override;
    void onInventoryLoaded(const platform::ProductIds& owned) override;
    void onInventoryFailed(const Error& error) override;
    void onPurchaseSucceeded(const std::string& itemId) override;
    void onPurchaseFailed(const std::string& itemId, const Error& error) override;
    void onConsumeSucceeded(const std::string& itemId) override;
    void onConsumeFailed(const std::string& itemId, const Error& error) override;

    /// Null where the device has none.
    platform::GoogleBilling* _billing;
    /// The products that may have been paid for: their purchase was started, and neither cancelled nor consumed.
    std::set<std::string> _pending;
    bool _billingNotSupported = false;
};

} // namespace zun
