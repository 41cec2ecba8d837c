/*
 * Derives from one table both the product ids to offer in each store and the number of coins a
 * bought id is worth. The prefixes are read from the build settings at each call.
 */
#include "zun/payments/PaymentsConst.h"

#include "zun/config/BuildSettings.h"

namespace zun::PaymentsConst {

namespace {

struct Pack {
    const char* name;
    int coins;
    bool offered = true;

    std::string productId(const std::string& prefix) const { return prefix + "." + name; }
};

// The table's order is the order of the offered lists. The last entry is left out of them, yet
// coinsOf() still finds it and gives 100.
constexpr Pack PACKS[] = {
    {"tiny", 22},   {"small", 120},    {"medium", 250},      {"big", 530},
    {"huge", 1100}, {"extreme", 3000}, {"pack", 100, false},
};

std::vector<std::string> offeredProducts(const std::string& prefix) {
    std::vector<std::string> ids;
    for (const auto& pack : PACKS)
        if (pack.offered)
            ids.push_back(pack.productId(prefix));
    return ids;
}

} // namespace

std::vector<std::string> paymentsList() {
    return offeredProducts(BuildSettings::instance().store.androidProductPrefix);
}

std::vector<std::string> paymentsIosList() {
    return offeredProducts(BuildSettings::instance().store.iosProductPrefix);
}

// Both prefixes are tried, so the platform need not be known: either one followed by ".big" gives
// 530.
int coinsOf(std::string_view productId) {
    const auto& store = BuildSettings::instance().store;
    for (const auto& pack : PACKS)
        if (productId == pack.productId(store.androidProductPrefix) ||
            productId == pack.productId(store.iosProductPrefix))
            return pack.coins;
    return 0;
}

} // namespace zun::PaymentsConst
