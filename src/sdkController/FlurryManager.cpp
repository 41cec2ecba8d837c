#include "sdkController/FlurryManager.h"

#include "platform/core/System.h"

#include <fmt/format.h>

using namespace platform;

namespace sdkController {

void FlurryManager::logEventWithParams(std::string_view event, std::string_view name, std::string_view value) {
    System::instance().trace(fmt::format("Analytics event: {}, {}", event, name));
    logEventWithObject(event, value.empty() ? Value::map({{"eventName", name}}) : Value::map({{"eventParam", value}}));
}

void FlurryManager::logEventWithObject(std::string_view, const Value&) {}

} // namespace sdkController
