#include "host/sandbox/Services.h"

#include "host/sandbox/Sandbox.h"
#include "host/sandbox/SandboxAdverts.h"
#include "host/sandbox/SandboxBilling.h"
#include "host/sandbox/SandboxGameCenters.h"
#include "host/sandbox/SandboxNotifications.h"
#include "host/sandbox/SandboxTracking.h"
#include "host/sandbox/social/SocialServices.h"

namespace host {

using namespace platform;

namespace {

template <class Service, class StandIn>
void install(Sandbox& sandbox) {
    Singletons::install<Service>(std::make_shared<StandIn>(sandbox));
}

void installStore(DeviceKind device, Sandbox& sandbox) {
    if (device == DeviceKind::Ios)
        install<AppStorePurchasing, SandboxAppStore>(sandbox);
    else if (device == DeviceKind::Kindle)
        install<AmazonPurchasing, SandboxAmazonPurchasing>(sandbox);
    else
        install<GoogleBilling, SandboxGoogleBilling>(sandbox);
}

void installGameCenter(DeviceKind device, Sandbox& sandbox) {
    if (device == DeviceKind::Ios)
        install<AppleGameCenter, SandboxAppleGameCenter>(sandbox);
    else if (device == DeviceKind::Kindle)
        install<AmazonGameCircle, SandboxGameCircle>(sandbox);
    else
        install<GooglePlayGames, SandboxGooglePlayGames>(sandbox);
}

} // namespace

void installSandboxServices(DeviceKind device, SandboxOptions options) {
    Sandbox& sandbox = Singletons::install<Sandbox>(create<Sandbox>(std::move(options)));
    installSocialServices(device, sandbox);
    if (device == DeviceKind::Desktop)
        return;
    if (sandbox.offers("store.supported"))
        installStore(device, sandbox);
    if (sandbox.offers("gameCenter.supported"))
        installGameCenter(device, sandbox);
    install<Adverts, SandboxAdverts>(sandbox);
    install<Analytics, SandboxAnalytics>(sandbox);
    install<Attribution, SandboxAttribution>(sandbox);
    install<Notifications, SandboxNotifications>(sandbox);
}

} // namespace host
