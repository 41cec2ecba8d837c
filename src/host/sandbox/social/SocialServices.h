#pragma once

#include "host/common/StandInDevice.h"

namespace host {

class Sandbox;

/// Installs the Community, the social network and the backend, and puts the graph in front of the installed
/// UrlLoader. The desktop gets the graph alone, for the pictures of a profile that was made on another device.
void installSocialServices(DeviceKind device, Sandbox& sandbox);

} // namespace host
