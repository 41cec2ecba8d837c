#pragma once

#include "platform/core/Singletons.h"
#include "zun/manager/remote/ServiceFacebook.h"
#include "zun/manager/remote/ServiceWebAPI.h"

namespace platform {
class Backend;
}

namespace zun {

/// The holder of the backend's client, the social network service and the client of the game's own web API.
/// It also knows how the levels' score boards are kept on the backend.
class RemoteManager : public platform::Singleton<RemoteManager> {
public:
    explicit RemoteManager(platform::SingletonKey);

    /// Null on a host without a backend, where the three operations below do nothing.
    platform::Backend* serviceAPI() { return _serviceAPI; }
    ServiceFacebook& serviceFacebook() { return _serviceFacebook; }
    ServiceWebAPI& serviceWebAPI() { return _serviceWebAPI; }

    /// Creates the score board of a level on the backend, without waiting for the answer.
    void createLevelScoreBoard(int levelIndex);
    /// Posts a score to a level's board under the player's social id; without a social profile it does nothing.
    void saveLevelScore(int levelIndex, int score);
    /// Reads the best scores among the token's friends into the LeaderboardManager, for all levels at once.
    void fetchLeaderboards(std::string_view accessToken);

private:
    platform::Backend* _serviceAPI;
    ServiceFacebook _serviceFacebook;
    ServiceWebAPI _serviceWebAPI;
};

inline ServiceFacebook& socialNetwork() {
    return RemoteManager::instance().serviceFacebook();
}

} // namespace zun
