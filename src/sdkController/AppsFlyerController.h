#pragma once

#include "platform/core/Singletons.h"

#include <string_view>

namespace sdkController {

/// The install-attribution service. Its first use reports the install.
class AppsFlyerController : public platform::Singleton<AppsFlyerController> {
public:
    /// The stores that an Android build can be made for; each has a developer key of its own.
    enum AndroidPlatform {
        GOOGLE_PLAY_PLATFORM_ID,
        GAMES_9_PLATFORM_ID,
        MOBOGENIE_GAMES_PLATFORM_ID,
        MOBANGO_PLATFORM_ID,
        CARRIER_PLATFORM_ID,
    };
    static constexpr AndroidPlatform CURRENT_ANDROID_PLATFORM = GOOGLE_PLAY_PLATFORM_ID;

    explicit AppsFlyerController(platform::SingletonKey);

    /// The currency code is empty when the store names none.
    void trackPurchases(std::string_view currency, std::string_view revenue);
};

} // namespace sdkController
