#include "sdkController/AppsFlyerController.h"

namespace sdkController {

void AppsFlyerController::trackPurchases(std::string_view, std::string_view) {}

} // namespace sdkController
