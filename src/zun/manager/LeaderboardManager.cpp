#include "zun/manager/LeaderboardManager.h"

#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"

#include <algorithm>

namespace zun {

std::string LevelLeaderboardModel::name() const {
    const auto& user = GlobalConfig::userModel();
    if (const auto found = std::ranges::find(user.friends, id, &FriendRecord::id); found != user.friends.end())
        return found->name;
    if (const auto& profile = GlobalConfig::userProfile(); profile && profile->id == id)
        return profile->name;
    return user.id == id ? user.name : id;
}

bool LevelLeaderboardModel::isMe() const {
    const auto& profile = GlobalConfig::userProfile();
    return profile && profile->id == id;
}

void LeaderboardManager::addUserScoreToLevel(int levelIndex, LevelLeaderboardModel row) {
    _leaderboards[levelIndex].push_back(std::move(row));
}

const LeaderboardManager::Rows* LeaderboardManager::getLevelLeaderboards(int levelIndex) const {
    const auto found = _leaderboards.find(levelIndex);
    return found == _leaderboards.end() ? nullptr : &found->second;
}

void LeaderboardManager::addMyScore(int levelIndex, int score) {
    _bestScores[levelIndex] = std::max(score, getMyBestScore(levelIndex));
}

int LeaderboardManager::getMyBestScore(int levelIndex) const {
    const auto found = _bestScores.find(levelIndex);
    return found == _bestScores.end() ? 0 : found->second;
}

} // namespace zun
