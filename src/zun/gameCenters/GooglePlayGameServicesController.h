#pragma once

#include "platform/services/GameCenters.h"
#include "zun/gameCenters/BaseGameCenterController.h"

namespace zun {

/// Google Play Games. Where the device lacks it, the controller does nothing and nobody is signed in.
/// After a sign-in it learns which achievements are unlocked already, so that those do not fire again.
class GooglePlayGameServicesController : public BaseGameCenterController, private platform::GooglePlayGames::Listener {
public:
    GooglePlayGameServicesController();

    void showLeaderboard(std::string_view id) override;
    void showAchievements(std::string_view id) override;
    void authenticateUser() override;
    bool checkAuthentication() const override;
    void unlockAchievement(std::string_view id) override;
    void signOut() override;

private:
    void onCreated() override;
    void postRegionScore(std::size_t regionIndex, int score) override;

    void onSignedIn() override;
    void onSignedOut() override;
    void onAchievementsLoaded(const std::vector<platform::GooglePlayGames::Achievement>& achievements) override;
    void onFailed(std::string_view type, const std::string& reason) override;

    platform::GooglePlayGames* _service;
};

} // namespace zun
