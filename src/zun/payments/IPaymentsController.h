#pragma once

#include "platform/core/Object.h"

#include <optional>
#include <string>
#include <string_view>

namespace zun {

/// How a store presents a product, in the player's language and currency.
struct Offer {
    std::string offerPrice;
    std::string offerDescription;
};

/// The adapter to one platform's store.
class IPaymentsController : public virtual platform::Object {
public:
    /// The outcome comes later, as one call of PaymentsController::transactionSuccess() or transactionFail().
    virtual void buyProduct(std::string_view productId) = 0;
    /// Nothing while the store has delivered no details of the product.
    virtual std::optional<Offer> getProductData(std::string_view productId) const = 0;
    virtual void refreshPaymentsData() = 0;
};

} // namespace zun
