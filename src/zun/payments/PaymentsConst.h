#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The coin packs of the stores. A product id is the store's prefix, a dot and the name of the pack.
namespace zun::PaymentsConst {

/// The six product ids of Google Play and the Amazon store, from the smallest pack to the biggest.
std::vector<std::string> paymentsList();
/// The same for the App Store.
std::vector<std::string> paymentsIosList();
/// 0 for an unknown product.
int coinsOf(std::string_view productId);

} // namespace zun::PaymentsConst
