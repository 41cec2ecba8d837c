#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singletons.h"

#include <array>

namespace zun {

class IGameCenterController;

/// The one entry to the platform's game centre. On a platform without one, every operation does nothing.
class GameCenterManager : public platform::EventDispatcher, public platform::Singleton<GameCenterManager> {
public:
    static constexpr std::string_view SIGN_IN_SUCCEEDED = "SIGN_IN_SUCCEEDED";
    static constexpr std::string_view SIGNED_OUT = "SIGNED_OUT";

    /// The leaderboards of regions 1 to 8 at Apple and Amazon. Google issues its own ids: they are build settings.
    static constexpr std::array<std::string_view, 8> REST_LEADERBOARD_BY_REGION{
        "chennai_scores", "delhi_scores",    "punjab_scores",    "kolkata_scores",
        "mumbai_scores",  "banglore_scores", "rajasthan_scores", "hyderabad_scores",
    };

    explicit GameCenterManager(platform::SingletonKey) {}
    /// Chooses the controller, begins to unlock what the player earns, and signs in a player who was signed in before.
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

private:
    void onAchievementEarned(const platform::Value& id);
};

} // namespace zun
