/*
 * Connects the game to Google Play Games. The constructor looks the service up and onCreated()
 * registers for its answers; without a service, the requests end at a null check or at
 * requireSignIn(). A successful sign-in leads to loadAchievements(), whose answer overwrites the
 * status flags in the achievement manager. Those flags decide what may fire later, so the service
 * has the last word on what is unlocked.
 */
#include "zun/gameCenters/GooglePlayGameServicesController.h"

#include "platform/ui/PopUpManager.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"
#include "zun/gameCenters/AchivmentManager.h"
#include "zun/gameCenters/GameCenterManager.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/payments/PaymentsController.h"
#include "zun/view/base/BasePopup.h"

#include <fmt/format.h>

using namespace platform;

namespace zun {

namespace {

constexpr std::string_view NOT_SIGNED_IN = "Not signed in!";

// Closes the popup that is open, if there is one, before the message takes its place.
void askForGoogleAccount() {
    if (const auto popup = PopUpManager::getCurrentPopup<BasePopup>())
        popup->closeByBackButton();
    PopupFactory::instance().openPopup(
        PopupNames::TRANSACTION_STATUS_POPUP,
        Value::map({{"message", "Please add google acoount and restart your application!"}, {"hideDelay", 4}}));
}

} // namespace

GooglePlayGameServicesController::GooglePlayGameServicesController()
    : BaseGameCenterController("[GPG] "), _service(Singletons::find<GooglePlayGames>()) {}

void GooglePlayGameServicesController::onCreated() {
    if (_service)
        _service->connect(*this);
    else
        log("Google Play Games is not supported on this device.");
}

void GooglePlayGameServicesController::showLeaderboard(std::string_view /*id*/) {
    if (requireSignIn(NOT_SIGNED_IN))
        _service->showAllLeaderboards();
}

void GooglePlayGameServicesController::showAchievements(std::string_view /*id*/) {
    if (requireSignIn(NOT_SIGNED_IN))
        _service->showAchievements();
}

void GooglePlayGameServicesController::authenticateUser() {
    if (!_service)
        return;
    // A device that cannot bill has no Google account to sign in with.
    if (PaymentsController::instance().billingNotSupported)
        askForGoogleAccount();
    else
        _service->signIn();
}

bool GooglePlayGameServicesController::checkAuthentication() const {
    return _service && _service->isSignedIn();
}

void GooglePlayGameServicesController::unlockAchievement(std::string_view id) {
    // Without a sign-in the unlock is only traced, although the achievement manager still marks
    // the model as fired.
    if (requireSignIn(NOT_SIGNED_IN))
        _service->unlockAchievement(id);
}

void GooglePlayGameServicesController::signOut() {
    if (_service)
        _service->signOut();
}

void GooglePlayGameServicesController::postRegionScore(std::size_t regionIndex, int score) {
    // The index is the region less one, so leaderboardIds must list the regions in order, starting
    // with region 1.
    if (requireSignIn(NOT_SIGNED_IN))
        _service->submitScore(BuildSettings::instance().googleGames.leaderboardIds.at(regionIndex), score);
}

void GooglePlayGameServicesController::onSignedIn() {
    log("Signed in.");
    GameCenterManager::instance().signInComplete();
    GlobalConfig::userModel().setInitGameCenter(true);
    const auto& ids = BuildSettings::instance().googleGames.achievementIds;
    // Also guards against a null _service, because checkAuthentication() covers both cases.
    if (checkAuthentication())
        _service->loadAchievements({ids.begin(), ids.end()});
}

void GooglePlayGameServicesController::onSignedOut() {
    log("Signed out.");
    // Clears the wish, so the next start makes no automatic sign-in and countsAsSignedIn() no
    // longer answers true because of it.
    GlobalConfig::userModel().setInitGameCenter(false);
    GameCenterManager::instance().signOutComplete();
}

void GooglePlayGameServicesController::onAchievementsLoaded(
    const std::vector<GooglePlayGames::Achievement>& achievements) {
    for (const auto& [id, unlocked] : achievements)
        if (AchivmentModel* model = AchivmentManager::instance().achivmentByName(id))
            model->status = unlocked;
}

void GooglePlayGameServicesController::onFailed(std::string_view type, const std::string& reason) {
    log(fmt::format("ERROR: {}: {}", type, reason));
}

} // namespace zun
