/*
 * Connects the game to Amazon GameCircle. onCreated() starts the service with this controller as
 * its listener, and the rest waits for onServiceReady(), which signs in a player whose wish to be
 * signed in was saved. Screens, scores and achievements need only the service, not a sign-in.
 */
#include "zun/gameCenters/KindlaGameCircleController.h"

#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/gameCenters/GameCenterManager.h"

using namespace platform;

namespace zun {

KindlaGameCircleController::KindlaGameCircleController()
    : BaseGameCenterController("[GCircle] "), _service(Singletons::find<AmazonGameCircle>()) {}

void KindlaGameCircleController::onCreated() {
    if (_service)
        _service->startService(*this);
}

void KindlaGameCircleController::showLeaderboard(std::string_view /*id*/) {
    if (_service)
        _service->showLeaderboards();
}

void KindlaGameCircleController::showAchievements(std::string_view /*id*/) {
    if (_service)
        _service->showAchievements();
}

void KindlaGameCircleController::authenticateUser() {
    if (!_service)
        return;
    _service->showSignIn();
    // No answer is awaited: the player counts as signed in once the screen has been requested. The
    // flag is set before completeSignIn() tells the game.
    _isSignIn = true;
    completeSignIn();
}

void KindlaGameCircleController::unlockAchievement(std::string_view id) {
    if (_service)
        _service->updateAchievement(id, COMPLETE_PERCENT);
}

void KindlaGameCircleController::postRegionScore(std::size_t regionIndex, int score) {
    if (_service)
        _service->submitScore(GameCenterManager::REST_LEADERBOARD_BY_REGION.at(regionIndex), score);
}

void KindlaGameCircleController::onServiceReady() {
    // Needs no null check, as the service is started only when it was found.
    _service->setPopupLocation(AmazonGameCircle::TOP_CENTER);
    if (GlobalConfig::userModel().initGameCenter())
        authenticateUser();
}

void KindlaGameCircleController::onServiceNotReady(const std::string& message) {
    log("Service start failed:" + message);
}

} // namespace zun
