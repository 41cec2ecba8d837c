#pragma once

#include "platform/services/GameCenters.h"
#include "zun/gameCenters/BaseGameCenterController.h"

namespace zun {

/// Apple's Game Center. Where the device lacks it, the controller does nothing and nobody is signed in.
class GameCenterController : public BaseGameCenterController, private platform::AppleGameCenter::Listener {
public:
    GameCenterController();

    void showLeaderboard(std::string_view id) override;
    void showAchievements(std::string_view id) override;
    void authenticateUser() override;
    bool checkAuthentication() const override;
    void unlockAchievement(std::string_view id) override;

private:
    void onCreated() override;
    void postRegionScore(std::size_t regionIndex, int score) override;

    void onAuthenticated() override;
    void onAuthenticationFailed(const std::string& message) override;

    platform::AppleGameCenter* _service = nullptr;
    int _successes = 0;
    int _failures = 0;
};

} // namespace zun
