#pragma once

#include "host/sandbox/Sandbox.h"
#include "platform/services/Billing.h"

// Stand-ins for the three stores, which sell the same packs and charge nothing.
// Their calls are "store.start", "store.details" and "store.purchase", and on Google Play "store.inventory" and
// "store.consume" too.
namespace host {

/// Keeps what was bought in the database until it is consumed, which it can be once. A failure of "store.start"
/// makes billing unsupported.
class SandboxGoogleBilling : public platform::GoogleBilling {
public:
    explicit SandboxGoogleBilling(Sandbox& sandbox);

    /// Puts an item into the inventory, as a purchase does; false when it is there already.
    bool grant(const std::string& itemId);

    void startService(std::string_view licensingKey, Listener& listener) override;
    void loadItemDetails(const platform::ProductIds& ids) override;
    void loadInventory(bool withDetails, const platform::ProductIds& extraIds) override;
    void purchaseItem(const std::string& itemId) override;
    void consumeItem(const std::string& itemId) override;

private:
    Sandbox& _sandbox;
    Listener* _listener = nullptr;
};

class SandboxAmazonPurchasing : public platform::AmazonPurchasing {
public:
    explicit SandboxAmazonPurchasing(Sandbox& sandbox) : _sandbox(sandbox) {}

    void connect(Listener& listener) override;
    void loadItemData(const platform::ProductIds& skus) override;
    void purchaseItem(const std::string& sku) override;

private:
    Sandbox& _sandbox;
    Listener* _listener = nullptr;
};

/// Withholding "store.available" switches purchases off.
class SandboxAppStore : public platform::AppStorePurchasing {
public:
    /// A purchase that is scripted to fail for this reason is reported as deferred.
    static constexpr std::string_view AWAITS_APPROVAL = "awaits approval";

    explicit SandboxAppStore(Sandbox& sandbox) : _sandbox(sandbox) {}

    bool isStoreAvailable() const override { return _sandbox.offers("store.available"); }
    void connect(Listener& listener) override { _listener = &listener; }
    void loadProductDetails(const platform::ProductIds& ids) override;
    void purchaseProduct(const std::string& productId) override;

private:
    Sandbox& _sandbox;
    Listener* _listener = nullptr;
};

} // namespace host
