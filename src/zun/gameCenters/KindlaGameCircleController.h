#pragma once

#include "platform/services/GameCenters.h"
#include "zun/gameCenters/BaseGameCenterController.h"

namespace zun {

/// Amazon's game service. It never says how a sign-in went, so the player counts as signed in from the moment its
/// sign-in view was asked for, and scores and unlocks are sent in any case.
class KindlaGameCircleController : public BaseGameCenterController, private platform::AmazonGameCircle::Listener {
public:
    KindlaGameCircleController();

    void showLeaderboard(std::string_view id) override;
    void showAchievements(std::string_view id) override;
    void authenticateUser() override;
    bool checkAuthentication() const override { return _isSignIn; }
    void unlockAchievement(std::string_view id) override;

private:
    void onCreated() override;
    void postRegionScore(std::size_t regionIndex, int score) override;

    void onServiceReady() override;
    void onServiceNotReady(const std::string& message) override;

    /// Null where the device has none.
    platform::AmazonGameCircle* _service;
    bool _isSignIn = false;
};

} // namespace zun
