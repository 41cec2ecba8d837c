/*
 * Connects to the Amazon store, asks for the item data once the SDK reports itself available, and
 * passes purchase results on. A successful purchase is credited straight from its callback, with
 * no consume step in between. Without the store service, a refresh does nothing and a purchase
 * fails at once.
 */
#include "zun/payments/KindlaPaymentsController.h"

#include "platform/core/Singletons.h"
#include "platform/storage/Store.h"
#include "zun/payments/PaymentsConst.h"

#include <fmt/format.h>

using namespace platform;

namespace zun {

KindlaPaymentsController::KindlaPaymentsController()
    : BasePaymentsController("[IABExample] "), _purchasing(Singletons::find<AmazonPurchasing>()) {}

void KindlaPaymentsController::onCreated() {
    if (!_purchasing)
        return log("Amazon Purchase is not supported on this platform (not android)");
    // The local store is opened before connecting, because callbacks such as onPurchasesUpdated()
    // use _localStore without a null check.
    _localStore = &openInventoryStore("amazonPurchases");
    _purchasing->connect(*this);
}

void KindlaPaymentsController::buyProduct(std::string_view productId) {
    if (_purchasing)
        _purchasing->purchaseItem(std::string(productId));
    else
        fail(PURCHASE_FAILED);
}

void KindlaPaymentsController::refreshPaymentsData() {
    if (_purchasing)
        _purchasing->loadItemData(PaymentsConst::paymentsList());
}

BasePaymentsController::Revenue KindlaPaymentsController::revenueOf(const Product& product) const {
    // The currency stays empty and the amount is the store's display text, so it can hold a
    // currency sign, as in "$1.99", and is not always a bare number.
    return {{}, product.priceText};
}

void KindlaPaymentsController::onSdkAvailable(bool sandbox) {
    log(fmt::format("SDK loaded, sandbox={}", sandbox));
    refreshPaymentsData();
}

void KindlaPaymentsController::onItemDataLoaded(const Products& items, const ProductIds& unavailable) {
    keepDetails(items);
    std::string valid;
    // Each id is followed by a comma, the last one too: "a" and "b" are logged as "a,b,".
    for (const Product& item : items)
        valid += item.id + ",";
    log(fmt::format("Loaded {}items,invalid=[{}],valid=[{}]", items.size(), fmt::join(unavailable, ","), valid));
}

void KindlaPaymentsController::onItemDataFailed() {
    log("The item data could not be loaded.");
}

void KindlaPaymentsController::onPurchaseSucceeded(const std::string& sku) {
    succeed(sku);
    _localStore->flush();
}

void KindlaPaymentsController::onPurchaseFailed(const std::string& sku) {
    log("Failure purchasing " + sku);
    fail(PURCHASE_FAILED);
}

// The player's side is treated as for any failed purchase, and only the log tells the two apart.
// In the Kindle edition PaymentsController shows no message for it but ends the shop trip.
void KindlaPaymentsController::onPurchaseSkuInvalid(const std::string& sku) {
    log("The store does not know " + sku);
    fail(PURCHASE_FAILED);
}

void KindlaPaymentsController::onAlreadyEntitled(const std::string& sku) {
    log("Already entitled to " + sku);
}

void KindlaPaymentsController::onPurchasesUpdated() {
    _localStore->flush();
}

void KindlaPaymentsController::onPurchasesUpdateFailed() {
    log("The purchases could not be updated.");
}

} // namespace zun
