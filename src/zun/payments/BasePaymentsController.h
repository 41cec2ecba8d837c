#pragma once

#include "platform/services/Billing.h"
#include "zun/payments/IPaymentsController.h"

#include <map>

namespace platform {
class Store;
}

namespace zun {

/// What the three store controllers share: the details of the products, and the way a result reaches the game.
/// None of them keeps a record of bought packs.
class BasePaymentsController : public IPaymentsController {
public:
    std::optional<Offer> getProductData(std::string_view productId) const final;

protected:
    /// What the player is told, and for how many seconds.
    struct Status {
        std::string_view message;
        int hideDelay;
    };
    /// A purchase as install attribution wants it; the currency may be empty.
    struct Revenue {
        std::string currency;
        std::string amount;
    };

    static constexpr Status PURCHASE_FAILED{"Failure purchasing!", 3};

    explicit BasePaymentsController(std::string_view logPrefix) : _logPrefix(logPrefix) {}

    virtual Revenue revenueOf(const platform::Product& product) const = 0;

    /// Adds to the details that are known, or replaces them by id.
    void keepDetails(const platform::Products& products);
    /// Has the pack credited and, if its details are known, reports its price.
    void succeed(const std::string& productId) const;
    static void fail(const Status& status);
    void log(std::string_view line) const;

    /// The local store of that name, with an "inventory" in it.
    static platform::Store& openInventoryStore(std::string_view name);

private:
    std::string_view _logPrefix;
    std::map<std::string, platform::Product, std::less<>> _details;
};

} // namespace zun
