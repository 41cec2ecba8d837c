#include "sdkController/ChartBoostManager.h"

namespace sdkController {

void ChartBoostManager::init() {}

void ChartBoostManager::showInterstitial(std::string_view) {}

void ChartBoostManager::showVideo(std::string_view) {}

bool ChartBoostManager::isAvaliableVideo(std::string_view) {
    return false;
}

void ChartBoostManager::showMoreGames() {}

} // namespace sdkController
