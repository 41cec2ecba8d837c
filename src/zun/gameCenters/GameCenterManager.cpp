/*
 * Picks the controller that fits the device and forwards the game's requests to it. start() must
 * run first, since it creates the controller and subscribes to earned achievements. Each
 * forwarding method tests the pointer, which is what makes it harmless on other platforms. Results
 * of a sign-in or sign-out travel the other way: a controller calls signInComplete() or
 * signOutComplete(), and the manager dispatches the event.
 */
#include "zun/gameCenters/GameCenterManager.h"

#include "platform/services/Device.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/gameCenters/AchivmentManager.h"
#include "zun/gameCenters/GameCenterController.h"
#include "zun/gameCenters/GooglePlayGameServicesController.h"
#include "zun/gameCenters/KindlaGameCircleController.h"

using namespace platform;

namespace zun {

void GameCenterManager::start(SingletonKey) {
    // The Kindle case has to come before plain Android, whose condition is true for it as well.
    if (Device::instance().isIos())
        gameCenterController = create<GameCenterController>();
    else if (Device::instance().isAndroid() && GlobalConfig::isKindla())
        gameCenterController = create<KindlaGameCircleController>();
    else if (Device::instance().isAndroid())
        gameCenterController = create<GooglePlayGameServicesController>();

    AchivmentManager::instance().addListener(AchivmentManager::EARNED, this, &GameCenterManager::onAchievementEarned);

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

// With the saved wish set and the service yet to answer, checkAuthentication() is false but this
// is already true.
bool GameCenterManager::countsAsSignedIn() const {
    return checkAuthentication() || GlobalConfig::userModel().initGameCenter();
}

void GameCenterManager::showLeaderboard() {
    // The controllers ignore the id and open their general view.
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

void GameCenterManager::onAchievementEarned(const Value& id) {
    // The id was already chosen for this platform by the achievement manager, so it goes on
    // unchanged.
    unlockAchievement(id.toText());
}

void GameCenterManager::addPointsToLeaderboard(int points, int regionId) {
    if (gameCenterController)
        gameCenterController->addPointsToLeaerboard(points, regionId);
}

} // namespace zun
