#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The in-app purchases of the three stores. A host installs the one that its device has, if it has any.
// Each reports to the one listener that connected to it, and never from inside a call.
namespace platform {

using ProductIds = std::vector<std::string>;

/// A product as a store lists it, in the player's language and currency.
struct Product {
    std::string id;
    std::string title;
    std::string priceText;

    /// From Google Play only.
    std::int64_t priceMicros = 0;
    std::string currencyCode = {};

    /// From the App Store only. The locale reads like "en_US@currency=USD".
    std::string description = {};
    double price = 0;
    std::string locale = {};
};

using Products = std::vector<Product>;

/// Google Play, where a bought item stays in the player's inventory until it is consumed.
class GoogleBilling {
public:
    struct Error {
        static constexpr int USER_CANCELLED = -1005;
        static constexpr int GENERAL = 6;
        static constexpr int ITEM_ALREADY_OWNED = 7;
        static constexpr int ITEM_NOT_OWNED = 8;

        int id = GENERAL;
        std::string text;
    };

    class Listener {
    public:
        virtual void onServiceReady() = 0;
        virtual void onServiceNotSupported() = 0;
        virtual void onItemDetailsLoaded(const Products& items) = 0;
        virtual void onItemDetailsFailed(const Error& error) = 0;
        virtual void onInventoryLoaded(const ProductIds& owned) = 0;
        virtual void onInventoryFailed(const Error& error) = 0;
        virtual void onPurchaseSucceeded(const std::string& itemId) = 0;
        virtual void onPurchaseFailed(const std::string& itemId, const Error& error) = 0;
        virtual void onConsumeSucceeded(const std::string& itemId) = 0;
        virtual void onConsumeFailed(const std::string& itemId, const Error& error) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~GoogleBilling() = default;

    virtual void startService(std::string_view licensingKey, Listener& listener) = 0;
    virtual void loadItemDetails(const ProductIds& ids) = 0;
    virtual void loadInventory(bool withDetails, const ProductIds& extraIds) = 0;
    virtual void purchaseItem(const std::string& itemId) = 0;
    virtual void consumeItem(const std::string& itemId) = 0;
};

/// The Amazon store. A cancelled purchase is reported as a failed one.
class AmazonPurchasing {
public:
    class Listener {
    public:
        virtual void onSdkAvailable(bool sandbox) = 0;
        virtual void onItemDataLoaded(const Products& items, const ProductIds& unavailable) = 0;
        virtual void onItemDataFailed() = 0;
        virtual void onPurchaseSucceeded(const std::string& sku) = 0;
        virtual void onPurchaseFailed(const std::string& sku) = 0;
        virtual void onPurchaseSkuInvalid(const std::string& sku) = 0;
        virtual void onAlreadyEntitled(const std::string& sku) = 0;
        virtual void onPurchasesUpdated() = 0;
        virtual void onPurchasesUpdateFailed() = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~AmazonPurchasing() = default;

    virtual void connect(Listener& listener) = 0;
    virtual void loadItemData(const ProductIds& skus) = 0;
    virtual void purchaseItem(const std::string& sku) = 0;
};

/// Apple's App Store.
class AppStorePurchasing {
public:
    class Listener {
    public:
        virtual void onProductDetailsLoaded(const Products& valid, const ProductIds& invalid) = 0;
        virtual void onProductDetailsFailed(const std::string& text) = 0;
        virtual void onPurchaseSucceeded(const std::string& productId) = 0;
        virtual void onPurchaseFailed() = 0;
        virtual void onPurchaseCancelled() = 0;
        /// The purchase waits for somebody's approval.
        virtual void onPurchaseDeferred() = 0;
        virtual void onTransactionsRestored() = 0;
        virtual void onTransactionRestoreFailed(const std::string& text) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~AppStorePurchasing() = default;

    /// False where purchases are switched off on the device.
    virtual bool isStoreAvailable() const = 0;
    virtual void connect(Listener& listener) = 0;
    virtual void loadProductDetails(const ProductIds& ids) = 0;
    virtual void purchaseProduct(const std::string& productId) = 0;
};

} // namespace platform
