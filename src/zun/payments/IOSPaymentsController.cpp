/*
 * Connects to the App Store when the controller is created, requests the product details, and
 * turns the store's callbacks into credited packs, failure messages or log lines. If the store is
 * missing or unavailable at that moment, the pointers stay null, a refresh does nothing and each
 * attempt to buy fails with a message.
 */
#include "zun/payments/IOSPaymentsController.h"

#include "platform/core/Number.h"
#include "platform/core/Singletons.h"
#include "platform/storage/Store.h"
#include "zun/payments/PaymentsConst.h"

#include <fmt/format.h>

using namespace platform;

namespace zun {

IOSPaymentsController::IOSPaymentsController() : BasePaymentsController("[StoreKitExample] ") {}

void IOSPaymentsController::onCreated() {
    auto* purchasing = Singletons::find<AppStorePurchasing>();
    if (!purchasing)
        return log("Store Kit iOS purchases is not supported on this platform.");
    if (!purchasing->isStoreAvailable())
        return log("Store is disable on this device.");
    // Set only after both checks, so a pointer that is not null tells the other methods that the
    // store was available at the start.
    _purchasing = purchasing;
    _purchasing->connect(*this);
    _localStore = &openInventoryStore("myPurchases");
    refreshPaymentsData();
}

void IOSPaymentsController::buyProduct(std::string_view productId) {
    // Availability is asked again for each purchase, because it can change after the controller
    // has connected.
    if (_purchasing && _purchasing->isStoreAvailable())
        _purchasing->purchaseProduct(std::string(productId));
    else
        fail({"Shop is not avaliable on this device!", 4});
}

void IOSPaymentsController::refreshPaymentsData() {
    if (_purchasing)
        _purchasing->loadProductDetails(PaymentsConst::paymentsIosList());
}

BasePaymentsController::Revenue IOSPaymentsController::revenueOf(const Product& product) const {
    // The currency is what follows the first '=': "en_US@currency=USD" gives "USD". A locale
    // without one, such as "en_US", is passed on whole.
    const auto equals = product.locale.find('=');
    return {equals == std::string::npos ? product.locale : product.locale.substr(equals + 1),
            numberText(product.price)};
}

void IOSPaymentsController::onProductDetailsLoaded(const Products& valid, const ProductIds& invalid) {
    keepDetails(valid);
    log(fmt::format("Loaded {} Products.", valid.size()));
    // Some ids can be refused while others load, so the valid ones are kept and the rest only
    // logged.
    if (!invalid.empty())
        log(fmt::format("[ERR]: these products not valid:{}", fmt::join(invalid, ",")));
}

void IOSPaymentsController::onProductDetailsFailed(const std::string& text) {
    log("Error loading products:" + text);
}

void IOSPaymentsController::onPurchaseSucceeded(const std::string& productId) {
    _localStore->flush();
    succeed(productId);
}

void IOSPaymentsController::onPurchaseFailed() {
    fail({"Connection error. Check Internet connection.", 2});
}

void IOSPaymentsController::onPurchaseCancelled() {
    fail({"Cancelled purchase", 2});
}

// A deferred purchase still waits for approval, for example by a parent. The player gets a message
// and nothing is credited here.
void IOSPaymentsController::onPurchaseDeferred() {
    fail({"Deferred purchase", 2});
}

void IOSPaymentsController::onTransactionsRestored() {
    log("The transactions were restored.");
}

void IOSPaymentsController::onTransactionRestoreFailed(const std::string& text) {
    log("The transactions could not be restored: " + text);
}

} // namespace zun
