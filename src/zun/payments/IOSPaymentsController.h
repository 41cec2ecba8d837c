#pragma once

#include "zun/payments/BasePaymentsController.h"

namespace zun {

/// The App Store. If purchases are switched off on the device when the game starts, the shop stays shut for that run.
class IOSPaymentsController : public BasePaymentsController, private platform::AppStorePurchasing::Listener {
public:
    IOSPaymentsController();

    void buyProduct(std::string_view productId) override;
    void refreshPaymentsData() override;

private:
    void onCreated() override;
    Revenue revenueOf(const platform::Product& product) const override;

    void onProductDetailsLoaded(const platform::Products& valid, const platform::ProductIds& invalid) override;
    void onProductDetailsFailed(const std::string& text) override;
    void onPurchaseSucceeded(const std::string& productId) override;
    void onPurchaseFailed() override;
    void onPurchaseCancelled() override;
    void onPurchaseDeferred() override;
    void onTransactionsRestored() override;
    void onTransactionRestoreFailed(const std::string& text) override;

    /// Both are null unless the controller has connected.
    platform::AppStorePurchasing* _purchasing = nullptr;
    platform::Store* _localStore = nullptr;
};

} // namespace zun
