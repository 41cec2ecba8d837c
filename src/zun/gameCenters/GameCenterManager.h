#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singletons.h"

namespace zun {

class IGameCenterController;

/// The one entry to the platform's game centre. On a platform without one, every operation does nothing.
class GameCenterManager : public platform::EventDispatcher, public platform::Singleton<GameCenterManager> {
public:
    static constexpr std::string_view SIGN_IN_SUCCEEDED = "SIGN_IN_SUCCEEDED";
    static constexpr std::string_view SIGNED_OUT = "SIGNED_OUT";

    explicit GameCenterManager(platform::SingletonKey) {}
    /// Signs in a player who was signed in before.
    void start(platform::SingletonKey);

    /// Null on a platform without a game centre.
    std::shared_ptr<IGameCenterController> gameCenterController;

    /// Starts a sign-in.
    void initGameCenter();
    void signOut();
    bool checkAuthentication() const;
    /// Signed in, or about to be: the automatic sign-in at the start takes a while to be answered.
    bool countsAsSignedIn() const;

    void showLeaderboard();
    void showAchivments();
    void unlockAchievement(std::string_view id);
    void addPointsToLeaderboard(int points, int regionId);

    /// For the controllers.
    void signInComplete() { dispatch(SIGN_IN_SUCCEEDED); }
    void signOutComplete() { dispatch(SIGNED_OUT); }
};

} // namespace zun
