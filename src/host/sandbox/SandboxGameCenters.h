/*
 * Declares three game centres that put different interfaces on the same kind of account. Each owns
 * its GameCenterAccount and borrows the sandbox, which must outlive it. Calls that map straight
 * onto the account or the log are answered inline; those that wait for a reply or apply a rule are
 * defined in the source file. Apple's and Google's keep a listener for later reports, whereas Game
 * Circle uses its listener for the start alone.
 */
#pragma once

#include "host/sandbox/GameCenterAccount.h"
#include "platform/services/GameCenters.h"

// Stand-ins for the three game centres. A sign-in lasts for one run of the game.
namespace host {

/// Withholding "gameCenter.available" makes the system too old for it.
class SandboxAppleGameCenter : public platform::AppleGameCenter {
public:
    explicit SandboxAppleGameCenter(Sandbox& sandbox) : _sandbox(sandbox), _account(sandbox, "Game Center") {}

    bool isAvailable() const override { return _sandbox.offers("gameCenter.available"); }
    bool offersAchievementBanners() const override { return true; }
    // Only logged: no banner appears, although offersAchievementBanners() says that they are on
    // offer.
    void showAchievementBanners() override { _sandbox.record("gameCenter.showBanners"); }
    // Must come before authenticateLocalPlayer(), whose reply goes to this listener. The pointer
    // is not owned.
    void connect(Listener& listener) override { _listener = &listener; }

    void authenticateLocalPlayer() override;
    bool isAuthenticated() const override { return _authenticated; }
    void reportScore(int score, std::string_view category, int context) override;
    // Refused and logged as such until the player is authenticated; after that, only 100 percent
    // or more has an effect.
    void reportAchievement(std::string_view id, double percentComplete) override;
    // The category and the time scope are dropped, so each request opens the same leaderboards.
    void showLeaderboard(std::string_view /*category*/, TimeScope /*scope*/) override { _account.showLeaderboards(); }
    void showAchievements() override { _account.showAchievements(); }

private:
    Sandbox& _sandbox;
    GameCenterAccount _account;
    Listener* _listener = nullptr;
    // Set by a successful authentication; nothing in this class clears it again.
    bool _authenticated = false;
};

// The one of the three that can sign out, and that tells its listener when a score or an unlock
// fails.
class SandboxGooglePlayGames : public platform::GooglePlayGames {
public:
    explicit SandboxGooglePlayGames(Sandbox& sandbox) : _sandbox(sandbox), _account(sandbox, "Google Play Games") {}

    void connect(Listener& listener) override { _listener = &listener; }
    void signIn() override;
    void signOut() override;
    bool isSignedIn() const override { return _signedIn; }
    void submitScore(std::string_view leaderboardId, int score) override;
    void unlockAchievement(std::string_view id) override;
    void loadAchievements(const std::vector<std::string>& ids) override;
    void showAllLeaderboards() override { _account.showLeaderboards(); }
    void showAchievements() override { _account.showAchievements(); }

private:
    // Makes a handler that is silent on success and reports a failure under the given type.
    Sandbox::Handler reportFailureAs(std::string_view type);

    Sandbox& _sandbox;
    GameCenterAccount _account;
    Listener* _listener = nullptr;
    // Follows the replies, not the calls. It is not consulted before scores and unlocks are passed
    // to the account.
    bool _signedIn = false;
};

/// The device's own account stands behind it, so it keeps scores and unlocks whatever became of the sign-in.
class SandboxGameCircle : public platform::AmazonGameCircle {
public:
    explicit SandboxGameCircle(Sandbox& sandbox) : _sandbox(sandbox), _account(sandbox, "Game Circle") {}

    void startService(Listener& listener) override;
    void setPopupLocation(std::string_view location) override;
    void showSignIn() override;
    // Sent without a handler, so a failure goes unreported.
    void submitScore(std::string_view leaderboardId, int score) override { _account.submitScore(leaderboardId, score); }
    void updateAchievement(std::string_view id, double percentComplete) override;
    void showLeaderboards() override { _account.showLeaderboards(); }
    void showAchievements() override { _account.showAchievements(); }

private:
    Sandbox& _sandbox;
    GameCenterAccount _account;
};

} // namespace host
