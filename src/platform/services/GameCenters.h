#pragma once

#include <string>
#include <string_view>
#include <vector>

// The three game centres. A host installs the one that its device has, if it has any.
// Each reports to the one listener that connected to it, and never from inside a call.
namespace platform {

class AppleGameCenter {
public:
    enum class TimeScope { Today, Week, AllTime };

    class Listener {
    public:
        virtual void onAuthenticated() = 0;
        virtual void onAuthenticationFailed(const std::string& message) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~AppleGameCenter() = default;

    /// False on a version of the system that is too old.
    virtual bool isAvailable() const = 0;
    virtual bool offersAchievementBanners() const = 0;
    virtual void showAchievementBanners() = 0;
    virtual void connect(Listener& listener) = 0;

    virtual void authenticateLocalPlayer() = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void reportScore(int score, std::string_view category, int context) = 0;
    virtual void reportAchievement(std::string_view id, double percentComplete) = 0;
    virtual void showLeaderboard(std::string_view category, TimeScope scope) = 0;
    virtual void showAchievements() = 0;
};

class GooglePlayGames {
public:
    struct Achievement {
        std::string id;
        bool unlocked = false;
    };

    class Listener {
    public:
        virtual void onSignedIn() = 0;
        virtual void onSignedOut() = 0;
        virtual void onAchievementsLoaded(const std::vector<Achievement>& achievements) = 0;
        /// A sign-in, a score, an unlock or the loading of the achievements has failed; the type says which.
        virtual void onFailed(std::string_view type, const std::string& reason) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~GooglePlayGames() = default;

    virtual void connect(Listener& listener) = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;
    virtual void submitScore(std::string_view leaderboardId, int score) = 0;
    virtual void unlockAchievement(std::string_view id) = 0;
    /// The answer covers at least the achievements with these ids.
    virtual void loadAchievements(const std::vector<std::string>& ids) = 0;
    virtual void showAllLeaderboards() = 0;
    virtual void showAchievements() = 0;
};

/// It never says whether the player has signed in.
class AmazonGameCircle {
public:
    static constexpr std::string_view TOP_CENTER = "TOP_CENTER";

    class Listener {
    public:
        virtual void onServiceReady() = 0;
        virtual void onServiceNotReady(const std::string& message) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~AmazonGameCircle() = default;

    virtual void startService(Listener& listener) = 0;
    /// Where the service's own notices appear.
    virtual void setPopupLocation(std::string_view location) = 0;
    virtual void showSignIn() = 0;
    virtual void submitScore(std::string_view leaderboardId, int score) = 0;
    virtual void updateAchievement(std::string_view id, double percentComplete) = 0;
    virtual void showLeaderboards() = 0;
    virtual void showAchievements() = 0;
};

} // namespace platform
