#include "host/sandbox/Services.h"

#include "host/sandbox/Sandbox.h"

namespace host {

using namespace platform;

void installSandboxServices(DeviceKind device, SandboxOptions options) {
    [[maybe_unused]] Sandbox& sandbox = Singletons::install<Sandbox>(create<Sandbox>(std::move(options)));
    if (device == DeviceKind::Desktop)
        return;
}

} // namespace host
