/*
 * Opens an analytics record on iOS and Android and forwards events to it. Elsewhere, or without a
 * registered service, events are dropped, though the ones logged with a name are still traced.
 */
#include "sdkController/FlurryManager.h"

#include "platform/core/System.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "zun/config/BuildSettings.h"

#include <fmt/format.h>

using namespace platform;

namespace sdkController {

FlurryManager::FlurryManager(SingletonKey) {
    Device& device = Device::instance();
    if (device.isIos() || device.isAndroid())
        _service = Singletons::find<Analytics>();
    if (!_service)
        return;
    const auto& keys = zun::BuildSettings::instance().analytics;
    _service->openRecord(device.isIos() ? keys.iosKey : keys.androidKey);
    // The listener is added only once the service is known to exist, so its callback needs no null
    // check.
    device.addListener(Device::DEACTIVATE, this, [this] { _service->closeRecord(); });
}

void FlurryManager::logEventWithParams(std::string_view event, std::string_view name, std::string_view value) {
    System::instance().trace(fmt::format("Analytics event: {}, {}", event, name));
    // When there is a value, the name reaches the trace but not the service.
    logEventWithObject(event, value.empty() ? Value::map({{"eventName", name}}) : Value::map({{"eventParam", value}}));
}

void FlurryManager::logEventWithObject(std::string_view event, const Value& parameters) {
    if (_service)
        _service->logEvent(event, parameters);
}

} // namespace sdkController
