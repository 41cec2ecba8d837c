#pragma once

#include "platform/core/Singletons.h"

#include <string_view>

namespace sdkController {

/// The install-attribution service. Its first use reports the install.
class AppsFlyerController : public platform::Singleton<AppsFlyerController> {
public:
    explicit AppsFlyerController(platform::SingletonKey) {}

    /// The currency code is empty when the store names none.
    void trackPurchases(std::string_view currency, std::string_view revenue);
};

} // namespace sdkController
