#pragma once

#include "platform/ui/ItemRenderer.h"

namespace zun {

/// A coin pack as the shop knows it. The title and the price in dollars serve until the store has named its own.
struct CoinOffer {
    std::string offerID;
    std::string_view offerDescription;
    double offerPrice = 0;
    int coinValue = 0;
};

/// One row of the coin shop, named after its product. The whole row is the touch target.
class CoinSlot : public platform::ItemRenderer {
public:
    explicit CoinSlot(const CoinOffer& pack);

    const std::string& offerID() const { return name(); }
};

} // namespace zun
