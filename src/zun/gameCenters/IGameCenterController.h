#pragma once

#include "platform/core/Object.h"

#include <string_view>

namespace zun {

/// The adapter to one platform's game centre.
class IGameCenterController : public virtual platform::Object {
public:
    virtual void showLeaderboard(std::string_view id) = 0;
    virtual void showAchievements(std::string_view id) = 0;
    /// Posts the sum of the region's best scores, whatever the points.
    virtual void addPointsToLeaerboard(int points, int regionId) = 0;
    virtual void authenticateUser() = 0;
    virtual bool checkAuthentication() const = 0;
    virtual void unlockAchievement(std::string_view id) = 0;
    virtual void signOut() = 0;
};

} // namespace zun
