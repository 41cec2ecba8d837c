/*
 * Drives Google Play billing as a chain of callbacks: the service starts, the product details
 * load, then the inventory, whose packs are consumed. A purchase goes on to the same consume step,
 * and only a successful consume credits the pack. The set of pending ids makes a second try at a
 * pack consume it before paying again. That set lives in memory, so after a restart the inventory
 * pass takes over its work.
 */
#include "zun/payments/AndroidPaymentsController.h"

#include "platform/core/Number.h"
#include "zun/config/BuildSettings.h"
#include "zun/payments/PaymentsConst.h"
#include "zun/payments/PaymentsController.h"

#include <fmt/format.h>

using namespace platform;

namespace zun {

namespace {

// Google Play states prices in millionths of a currency unit: 1990000 becomes 1.99.
constexpr double MICROS_PER_UNIT = 1e6;

} // namespace

AndroidPaymentsController::AndroidPaymentsController()
    : BasePaymentsController("[IABExample] "), _billing(Singletons::find<GoogleBilling>()) {}

void AndroidPaymentsController::onCreated() {
    if (_billing)
        _billing->startService(BuildSettings::instance().store.googleLicensingKey, *this);
    else
        log("Android Billing is not supported on this platform.");
}

// insert() reports false for an id that is already pending, and then the pack is consumed instead
// of bought. If the store answers that it is not owned, onConsumeFailed() drops the id, and the
// try after that starts a new purchase.
void AndroidPaymentsController::buyProduct(std::string_view productId) {
    const std::string itemId(productId);
    if (!_billing || _billingNotSupported)
        fail({"Please add google acoount to make IAP and restart your application!", 3});
    else if (_pending.insert(itemId).second)
        _billing->purchaseItem(itemId);
    else
        _billing->consumeItem(itemId);
}

void AndroidPaymentsController::refreshPaymentsData() {
    if (!_billing || _billingNotSupported)
        log("refresh billing service...");
    else
        _billing->loadItemDetails(PaymentsConst::paymentsList());
}

BasePaymentsController::Revenue AndroidPaymentsController::revenueOf(const Product& product) const {
    return {product.currencyCode, numberText(static_cast<double>(product.priceMicros) / MICROS_PER_UNIT)};
}

// The flag is kept twice, here and in the public field of PaymentsController, so change it only
// through this method.
void AndroidPaymentsController::setBillingNotSupported(bool notSupported) {
    _billingNotSupported = notSupported;
    PaymentsController::instance().billingNotSupported = notSupported;
}

void AndroidPaymentsController::logError(std::string_view what, const Error& error) const {
    log(fmt::format("{}{}/{}", what, error.id, error.text));
}

void AndroidPaymentsController::onServiceReady() {
    setBillingNotSupported(false);
    refreshPaymentsData();
}

void AndroidPaymentsController::onServiceNotSupported() {
    setBillingNotSupported(true);
    log("billing service not supported.");
}

// The inventory is requested only after the details are kept, so that succeed() can find the price
// of a left-over pack and report it.
void AndroidPaymentsController::onItemDetailsLoaded(const Products& items) {
    keepDetails(items);
    _billing->loadInventory(/*withDetails=*/true, PaymentsConst::paymentsList());
}

void AndroidPaymentsController::onItemDetailsFailed(const Error& error) {
    logError("Error loading details: ", error);
}

// These ids need not be in _pending: erasing a missing id in onConsumeSucceeded() does nothing,
// and the pack is credited all the same.
void AndroidPaymentsController::onInventoryLoaded(const ProductIds& owned) {
    for (const std::string& itemId : owned)
        _billing->consumeItem(itemId);
}

void AndroidPaymentsController::onInventoryFailed(const Error& error) {
    logError("Failed loading inventory: ", error);
}

void AndroidPaymentsController::onPurchaseSucceeded(const std::string& itemId) {
    _billing->consumeItem(itemId);
}

void AndroidPaymentsController::onPurchaseFailed(const std::string& itemId, const Error& error) {
    log(fmt::format("Failure purchasing '{}', reason:{}", itemId, error.text));
    if (error.id == Error::USER_CANCELLED) {
        _pending.erase(itemId);
        fail({"Canceled purchase", 3});
    } else {
        // The money may have been taken all the same, so the next try asks for the pack before it pays again.
        fail(PURCHASE_FAILED);
    }
}

void AndroidPaymentsController::onConsumeSucceeded(const std::string& itemId) {
    _pending.erase(itemId);
    succeed(itemId);
}

void AndroidPaymentsController::onConsumeFailed(const std::string& itemId, const Error& error) {
    logError("Consume failed:", error);
    // Only this error shows that there is nothing to consume. After another one the id stays
    // pending, so the next try consumes again.
    if (error.id == Error::ITEM_NOT_OWNED)
        _pending.erase(itemId);
    fail({"Consume failed!", 3});
}

} // namespace zun
