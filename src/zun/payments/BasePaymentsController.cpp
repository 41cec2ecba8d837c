/*
 * Keeps the product details that a store has delivered and passes purchase results on to
 * PaymentsController. The details are read again when the shop asks for an offer and when a
 * success is reported, where the subclass works out the revenue.
 */
#include "zun/payments/BasePaymentsController.h"

#include "platform/core/System.h"
#include "platform/storage/Store.h"
#include "sdkController/AppsFlyerController.h"
#include "zun/payments/PaymentsController.h"

#include <fmt/format.h>

using namespace platform;

namespace zun {

namespace {

constexpr std::string_view INVENTORY = "inventory";
constexpr int SUCCESS_HIDE_DELAY = 2;

} // namespace

std::optional<Offer> BasePaymentsController::getProductData(std::string_view productId) const {
    const auto found = _details.find(productId);
    if (found == _details.end())
        return std::nullopt;
    return Offer{found->second.priceText, found->second.title};
}

void BasePaymentsController::keepDetails(const Products& products) {
    for (const Product& product : products)
        _details[product.id] = product;
}

void BasePaymentsController::succeed(const std::string& productId) const {
    log("Purchased " + productId);
    // Crediting does not depend on the details. A pack bought before they arrived is still
    // credited, and only its revenue goes unreported.
    PaymentsController::instance().transactionSuccess("Successful purchase!", productId, SUCCESS_HIDE_DELAY);
    if (const auto found = _details.find(productId); found != _details.end()) {
        const Revenue revenue = revenueOf(found->second);
        sdkController::AppsFlyerController::instance().trackPurchases(revenue.currency, revenue.amount);
    }
}

void BasePaymentsController::fail(const Status& status) {
    PaymentsController::instance().transactionFail(status.message, status.hideDelay);
}

void BasePaymentsController::log(std::string_view line) const {
    System::instance().trace(fmt::format("{}{}", _logPrefix, line));
}

Store& BasePaymentsController::openInventoryStore(std::string_view name) {
    Store& store = Store::open(name);
    // The empty map is set only where none exists, since setting it each time would wipe an
    // inventory kept from an earlier run.
    if (!store.has(INVENTORY))
        store.set(INVENTORY, Value::map());
    return store;
}

} // namespace zun
