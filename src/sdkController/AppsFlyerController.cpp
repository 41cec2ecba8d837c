/*
 * Passes the build's developer key to the attribution service, reports the install and later sends
 * purchases to it. Without a registered service both methods do nothing.
 */
#include "sdkController/AppsFlyerController.h"

#include "platform/services/Attribution.h"
#include "platform/services/Device.h"
#include "zun/config/BuildSettings.h"

using namespace platform;

namespace sdkController {

namespace {

constexpr std::string_view PURCHASE_EVENT = "purchase";

} // namespace

AppsFlyerController::AppsFlyerController(SingletonKey) {
    auto* service = Singletons::find<Attribution>();
    if (!service)
        return;
    const auto& settings = zun::BuildSettings::instance().attribution;
    // The key must be set before the install is reported. Only iOS also passes an app id; Android
    // picks its key by the store the build is made for.
    if (Device::instance().isIos())
        service->setDeveloperKey(settings.iosDeveloperKey, settings.appleAppId);
    else if (Device::instance().isAndroid())
        service->setDeveloperKey(settings.androidDeveloperKeys.at(CURRENT_ANDROID_PLATFORM), {});
    service->reportInstall();
    service->setAppUserId(service->serviceUserId());
}

void AppsFlyerController::trackPurchases(std::string_view currency, std::string_view revenue) {
    auto* service = Singletons::find<Attribution>();
    if (!service)
        return;
    if (!currency.empty())
        service->setCurrency(currency);
    // The currency is set on the service beforehand, as the event carries only the revenue.
    service->sendEvent(PURCHASE_EVENT, revenue);
}

} // namespace sdkController
