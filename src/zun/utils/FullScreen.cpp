/*
 * On Android, tries immersive mode first and hides the system bars only when that returns false.
 */
#include "zun/utils/FullScreen.h"

#include "platform/services/Device.h"

namespace zun::FullScreen {

void restore() {
    auto& device = platform::Device::instance();
    if (device.isAndroid() && !device.enterImmersiveMode())
        device.hideSystemBars();
}

} // namespace zun::FullScreen
