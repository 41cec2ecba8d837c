#pragma once

#include "zun/payments/BasePaymentsController.h"

namespace zun {

/// The Amazon store of the Kindle edition. It sells the packs under their Google Play ids.
class KindlaPaymentsController : public BasePaymentsController, private platform::AmazonPurchasing::Listener {
public:
    KindlaPaymentsController();

    void buyProduct(std::string_view productId) override;
    void refreshPaymentsData() override;

private:
    void onCreated() override;
    Revenue revenueOf(const platform::Product& product) const override;

    void onSdkAvailable(bool sandbox) override;
    void onItemDataLoaded(const platform::Products& items, const platform::ProductIds& unavailable) override;
    void onItemDataFailed() override;
    void onPurchaseSucceeded(const std::string& sku) override;
    void onPurchaseFailed(const std::string& sku) override;
    void onPurchaseSkuInvalid(const std::string& sku) override;
    void onAlreadyEntitled(const std::string& sku) override;
    void onPurchasesUpdated() override;
    void onPurchasesUpdateFailed() override;

    /// Both are null where the device has no store.
    platform::AmazonPurchasing* _purchasing;
    platform::Store* _localStore = nullptr;
};

} // namespace zun
