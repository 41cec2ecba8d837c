/*
 * Fits one kind of account to three game centre interfaces. Scores, unlocks and sign-ins go to the
 * GameCenterAccount, while this code keeps the signed-in flags and turns replies into listener
 * calls. The Apple and Google listeners are used unchecked, so they must be connected before a
 * call that reports back.
 */
#include "host/sandbox/SandboxGameCenters.h"

namespace host {

using namespace platform;

namespace {

// Progress counts only when complete: a report of 99.9 unlocks nothing and leaves no trace of the
// progress.
constexpr double COMPLETE_PERCENT = 100;

// A sheet that is cancelled gives a reply without a reason, so the words are supplied here.
std::string reasonOf(const Reply& reply) {
    return reply.cancelled() ? "cancelled by the player" : reply.reason;
}

} // namespace

void SandboxAppleGameCenter::authenticateLocalPlayer() {
    // The flag is set before the listener is told, so a listener that asks isAuthenticated() at
    // once gets true.
    _account.signIn([this](const Reply& reply) {
        if (!reply.succeeded())
            return _listener->onAuthenticationFailed(reasonOf(reply));
        _authenticated = true;
        _listener->onAuthenticated();
    });
}

void SandboxAppleGameCenter::reportScore(int score, std::string_view category, int /*context*/) {
    // No handler goes along, so the game never learns whether the score was taken.
    _account.submitScore(category, score);
}

void SandboxAppleGameCenter::reportAchievement(std::string_view id, double percentComplete) {
    // This test comes before the percentage, so even a partial report is logged as refused before
    // authentication.
    if (!_authenticated)
        _sandbox.record("gameCenter.refusedUnlock", Value::map({{"id", id}}));
    else if (percentComplete >= COMPLETE_PERCENT)
        _account.unlock(id);
}

void SandboxGooglePlayGames::signIn() {
    _account.signIn([this](const Reply& reply) {
        if (!reply.succeeded())
            return _listener->onFailed("signInFailed", reasonOf(reply));
        _signedIn = true;
        _listener->onSignedIn();
    });
}

void SandboxGooglePlayGames::signOut() {
    // The player counts as signed in until the reply arrives, and still does if it is a failure.
    _sandbox.answerOnDevice("gameCenter.signOut", {}, [this](const Reply& reply) {
        if (!reply.succeeded())
            return;
        _signedIn = false;
        _listener->onSignedOut();
    });
}

void SandboxGooglePlayGames::submitScore(std::string_view leaderboardId, int score) {
    _account.submitScore(leaderboardId, score, reportFailureAs("submitScoreFailed"));
}

void SandboxGooglePlayGames::unlockAchievement(std::string_view id) {
    _account.unlock(id, reportFailureAs("unlockFailed"));
}

void SandboxGooglePlayGames::loadAchievements(const std::vector<std::string>& ids) {
    _sandbox.answer("gameCenter.loadAchievements", {}, [this, ids](const Reply& reply) {
        if (!reply.succeeded())
            return _listener->onFailed("loadAchievementsFailed", reasonOf(reply));
        // Read when the reply arrives, so unlocks made since the call count. Each requested id
        // gets one entry in the order asked: for "a" and "b" with only "b" unlocked, the list says
        // false, then true. An id that nobody has unlocked is no error.
        const auto unlocked = _account.unlockedAchievements();
        std::vector<Achievement> achievements;
        for (const std::string& id : ids)
            achievements.push_back({id, std::ranges::count(unlocked, id) > 0});
        _listener->onAchievementsLoaded(achievements);
    });
}

// The handler keeps only a view of the type, so callers must pass text that outlives the reply,
// such as the literals used above.
Sandbox::Handler SandboxGooglePlayGames::reportFailureAs(std::string_view type) {
    return [this, type](const Reply& reply) {
        if (!reply.succeeded())
            _listener->onFailed(type, reasonOf(reply));
    };
}

void SandboxGameCircle::startService(Listener& listener) {
    // The listener is captured by reference and kept nowhere else, so it must live until this
    // reply.
    _sandbox.answerOnDevice("gameCenter.start", {}, [&listener](const Reply& reply) {
        if (reply.succeeded())
            listener.onServiceReady();
        else
            listener.onServiceNotReady(reasonOf(reply));
    });
}

void SandboxGameCircle::setPopupLocation(std::string_view location) {
    _sandbox.record("gameCenter.setPopupLocation", Value::map({{"location", location}}));
}

void SandboxGameCircle::showSignIn() {
    // This interface has no one to tell, so the outcome is dropped.
    _account.signIn([](const Reply&) {});
}

void SandboxGameCircle::updateAchievement(std::string_view id, double percentComplete) {
    if (percentComplete >= COMPLETE_PERCENT)
        _account.unlock(id);
}

} // namespace host
