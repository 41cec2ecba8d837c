#pragma once

#include "host/common/StandInDevice.h"
#include "host/sandbox/SandboxOptions.h"

namespace host {

/// Installs the sandbox and a stand-in for each service that a device of that kind has.
/// The System and the Device must be installed, and the game not yet launched.
void installSandboxServices(DeviceKind device, SandboxOptions options);

} // namespace host
