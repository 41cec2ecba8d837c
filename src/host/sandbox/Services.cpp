#include "host/sandbox/Services.h"

#include "host/sandbox/Sandbox.h"
#include "host/sandbox/social/SocialServices.h"

namespace host {

using namespace platform;

void installSandboxServices(DeviceKind device, SandboxOptions options) {
    Sandbox& sandbox = Singletons::install<Sandbox>(create<Sandbox>(std::move(options)));
    installSocialServices(device, sandbox);
    if (device == DeviceKind::Desktop)
        return;
}

} // namespace host
