/*
 * Holds the steps that the platform controllers share. A score request is checked for its region,
 * given its total by the achievement manager and passed to the subclass through postRegionScore().
 * The sign-in helpers rest on the subclass's checkAuthentication().
 */
#include "zun/gameCenters/BaseGameCenterController.h"

#include "platform/core/System.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/gameCenters/AchivmentManager.h"
#include "zun/gameCenters/GameCenterManager.h"

#include <fmt/format.h>

namespace zun {

void BaseGameCenterController::addPointsToLeaerboard(int /*points*/, int regionId) {
    // Regions count from 1 and the tables from 0: region 3 becomes index 2, while 0 and 9 are only
    // traced.
    if (regionId < 1 || regionId > std::ssize(GameCenterManager::REST_LEADERBOARD_BY_REGION))
        return log(fmt::format("Region {} has no leaderboard.", regionId));
    postRegionScore(static_cast<std::size_t>(regionId - 1), AchivmentManager::instance().checkRegionScore(regionId));
}

bool BaseGameCenterController::requireSignIn(std::string_view complaint) const {
    const bool signedIn = checkAuthentication();
    if (!signedIn)
        log(complaint);
    return signedIn;
}

void BaseGameCenterController::completeSignIn() const {
    log("Signed in.");
    // The wish is stored before the signal goes out.
    GlobalConfig::userModel().setInitGameCenter(true);
    GameCenterManager::instance().signInComplete();
}

void BaseGameCenterController::log(std::string_view line) const {
    platform::System::instance().trace(fmt::format("{}{}", _logPrefix, line));
}

} // namespace zun
