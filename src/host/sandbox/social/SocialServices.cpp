/*
 * Installs the social services around one Community, which they share by reference, so that a
 * login made through one is seen by the others.
 */
#include "host/sandbox/social/SocialServices.h"

#include "host/sandbox/social/SandboxBackend.h"
#include "host/sandbox/social/SandboxGraph.h"
#include "host/sandbox/social/SandboxSocialNetwork.h"

namespace host {

using namespace platform;

void installSocialServices(DeviceKind device, Sandbox& sandbox) {
    auto& community = Singletons::install<Community>(std::make_shared<Community>(sandbox));
    // The argument is evaluated before the installation, so the graph receives the previously
    // installed loader and not itself.
    Singletons::install<UrlLoader>(std::make_shared<SandboxGraph>(sandbox, community, Singletons::find<UrlLoader>()));
    if (device == DeviceKind::Desktop)
        return;
    Singletons::install<SocialNetwork>(create<SandboxSocialNetwork>(sandbox, community));
    Singletons::install<Backend>(std::make_shared<SandboxBackend>(sandbox, community));
}

} // namespace host
