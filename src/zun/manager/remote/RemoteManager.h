#pragma once

#include "platform/core/Singletons.h"
#include "zun/manager/remote/ServiceFacebook.h"

namespace zun {

/// The holder of the social network service and of the backend's client.
class RemoteManager : public platform::Singleton<RemoteManager> {
public:
    explicit RemoteManager(platform::SingletonKey) {}

    ServiceFacebook& serviceFacebook() { return _serviceFacebook; }

    /// Creates the score board of a level on the backend, without waiting for the answer.
    void createLevelScoreBoard(int levelIndex);
    /// Posts a score to a level's board under the player's social id; without a social profile it does nothing.
    void saveLevelScore(int levelIndex, int score);

private:
    ServiceFacebook _serviceFacebook;
};

} // namespace zun
