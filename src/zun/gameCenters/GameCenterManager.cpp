#include "zun/gameCenters/GameCenterManager.h"

#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/gameCenters/IGameCenterController.h"

namespace zun {

void GameCenterManager::start(platform::SingletonKey) {
    // The Kindle controller signs in by itself, once its service is ready.
    if (GlobalConfig::userModel().initGameCenter() && !GlobalConfig::isKindla())
        initGameCenter();
}

void GameCenterManager::initGameCenter() {
    if (gameCenterController)
        gameCenterController->authenticateUser();
}

void GameCenterManager::signOut() {
    if (gameCenterController)
        gameCenterController->signOut();
}

bool GameCenterManager::checkAuthentication() const {
    return gameCenterController && gameCenterController->checkAuthentication();
}

bool GameCenterManager::countsAsSignedIn() const {
    return checkAuthentication() || GlobalConfig::userModel().initGameCenter();
}

void GameCenterManager::showLeaderboard() {
    if (gameCenterController)
        gameCenterController->showLeaderboard("");
}

void GameCenterManager::showAchivments() {
    if (gameCenterController)
        gameCenterController->showAchievements("");
}

void GameCenterManager::unlockAchievement(std::string_view id) {
    if (gameCenterController)
        gameCenterController->unlockAchievement(id);
}

void GameCenterManager::addPointsToLeaderboard(int points, int regionId) {
    if (gameCenterController)
        gameCenterController->addPointsToLeaerboard(points, regionId);
}

} // namespace zun
