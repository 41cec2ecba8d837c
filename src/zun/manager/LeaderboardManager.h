#pragma once

#include "platform/core/Singletons.h"

#include <map>
#include <string>
#include <vector>

namespace zun {

/// One row of a level's leaderboard.
struct LevelLeaderboardModel {
    /// A user id of the social network.
    std::string id;
    int score = 0;

    /// The name of the friend, or of the player, who has this id now; else the id itself.
    std::string name() const;
    bool isMe() const;

    bool operator==(const LevelLeaderboardModel&) const = default;
};

/// The friends' best scores for each level index, which are saved with the profile, and the player's own best scores
/// since the game started, which are not.
class LeaderboardManager : public platform::Singleton<LeaderboardManager> {
public:
    using Rows = std::vector<LevelLeaderboardModel>;
    using Leaderboards = std::map<int, Rows>;

    explicit LeaderboardManager(platform::SingletonKey) {}

    void resetLevel(int levelIndex) { _leaderboards[levelIndex].clear(); }
    void addUserScoreToLevel(int levelIndex, LevelLeaderboardModel row);
    /// Null for a level whose board has never been read.
    const Rows* getLevelLeaderboards(int levelIndex) const;

    void addMyScore(int levelIndex, int score);
    int getMyBestScore(int levelIndex) const;

    const Leaderboards& leaderboards() const { return _leaderboards; }
    void setLeaderboards(Leaderboards leaderboards) { _leaderboards = std::move(leaderboards); }

private:
    Leaderboards _leaderboards;
    std::map<int, int> _bestScores;
};

} // namespace zun
