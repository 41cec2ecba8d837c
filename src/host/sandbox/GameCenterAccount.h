#pragma once

#include "host/sandbox/Sandbox.h"

namespace platform {
class TouchEvent;
}

namespace host {

/// The player's account at one game centre: the best score on each leaderboard, the unlocked achievements, and the
/// sheets that show them. The three stand-ins each speak for one.
/// Its calls are "gameCenter.signIn", ".submitScore", ".unlock", ".showLeaderboards" and ".showAchievements".
class GameCenterAccount : public platform::Object {
public:
    GameCenterAccount(Sandbox& sandbox, std::string_view serviceName);

    /// A sign-in that the player asked for with a tap shows a sheet; one that the game starts by itself does not.
    void signIn(Sandbox::Handler handler);

    /// The handlers of these two are optional.
    void submitScore(std::string_view leaderboardId, int score, Sandbox::Handler handler = {});
    void unlock(std::string_view achievementId, Sandbox::Handler handler = {});
    /// In the order in which they were unlocked.
    std::vector<std::string> unlockedAchievements() const;

    void showLeaderboards();
    void showAchievements();

private:
    void onTouch(const platform::TouchEvent& touch);
    void showTable(std::string_view call, std::string_view caption, std::string_view captionIfEmpty,
                   std::vector<SheetContent::Row> rows);

    Sandbox& _sandbox;
    std::string _serviceName;
    /// The stage hears of a touch last, so this still holds while a button acts on the lifted finger.
    bool _fingerIsDown = false;
};

} // namespace host
