/*
 * Connects the game to Apple's Game Center. onCreated() sets _service only if the service exists
 * and is available, and then registers for its answers. Requests go straight to the service, while
 * the outcome of a sign-in comes back through the two listener methods.
 */
#include "zun/gameCenters/GameCenterController.h"

#include "zun/gameCenters/GameCenterManager.h"

#include <fmt/format.h>

using namespace platform;

namespace zun {

namespace {

constexpr std::string_view NOT_SIGNED_IN = "not logged in!";
/// The service wants a third value with a score; the game gives it no meaning.
constexpr int SCORE_CONTEXT = 10;

} // namespace

GameCenterController::GameCenterController() : BaseGameCenterController("[GameCenterExample] ") {}

void GameCenterController::onCreated() {
    auto* service = Singletons::find<AppleGameCenter>();
    if (!service || !service->isAvailable())
        return log("Game Center is not available on this device.");
    // Stored only after the check above, so a non-null _service means a usable one in the other
    // methods.
    _service = service;
    if (_service->offersAchievementBanners())
        _service->showAchievementBanners();
    _service->connect(*this);
}

void GameCenterController::showLeaderboard(std::string_view /*id*/) {
    // A positive answer also proves that _service is set, since checkAuthentication() tests it
    // first; no second null check is needed.
    if (requireSignIn(NOT_SIGNED_IN))
        _service->showLeaderboard("Leaderboards", AppleGameCenter::TimeScope::Today);
}

void GameCenterController::showAchievements(std::string_view /*id*/) {
    if (requireSignIn(NOT_SIGNED_IN))
        _service->showAchievements();
}

void GameCenterController::authenticateUser() {
    if (_service)
        _service->authenticateLocalPlayer();
}

bool GameCenterController::checkAuthentication() const {
    return _service && _service->isAuthenticated();
}

// Reports without asking for a sign-in first, unlike the score and the two screens.
void GameCenterController::unlockAchievement(std::string_view id) {
    if (_service)
        _service->reportAchievement(id, COMPLETE_PERCENT);
}

void GameCenterController::postRegionScore(std::size_t regionIndex, int score) {
    if (requireSignIn(NOT_SIGNED_IN))
        _service->reportScore(score, GameCenterManager::REST_LEADERBOARD_BY_REGION.at(regionIndex), SCORE_CONTEXT);
}

void GameCenterController::onAuthenticated() {
    ++_successes;
    completeSignIn();
}

void GameCenterController::onAuthenticationFailed(const std::string& message) {
    ++_failures;
    // The counters cover the life of this controller, and the failure at hand is already included:
    // the first one, with no success before it, reads [0/1].
    log(fmt::format("[{}/{}] Auth failed:{}", _successes, _failures, message));
}

} // namespace zun
