/*
 * Hands the backend its keys once, at construction, and keeps one score board per level there.
 * Creating, saving and fetching all name the board through boardOf. The calls do not wait; each
 * passes a callback of its own for the answer.
 */
#include "zun/manager/remote/RemoteManager.h"

#include "platform/core/Json.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/GlobalConfig.h"
#include "zun/manager/remote/ApiCallbacks.h"

using namespace platform;

namespace zun {

namespace {

constexpr int LEADERBOARD_ROWS = 6;

// Level 3 gives "level_3". Scores are stored under these names, so another format would no longer
// find them.
std::string boardOf(int levelIndex) {
    return "level_" + std::to_string(levelIndex);
}

} // namespace

RemoteManager::RemoteManager(SingletonKey)
    : _serviceAPI(Singletons::find<Backend>()),
      _serviceFacebook(BuildSettings::instance().social.appId),
      _serviceWebAPI(BuildSettings::instance().webApi.url) {
    const auto& keys = BuildSettings::instance().backend;
    if (_serviceAPI)
        _serviceAPI->setCredentials(keys.apiKey, keys.secretKey);
}

void RemoteManager::createLevelScoreBoard(int levelIndex) {
    if (_serviceAPI)
        _serviceAPI->createBoard(boardOf(levelIndex), "Level", create<ApiCallback>());
}

void RemoteManager::saveLevelScore(int levelIndex, int score) {
    const auto& profile = GlobalConfig::userProfile();
    if (_serviceAPI && profile)
        _serviceAPI->saveScore(boardOf(levelIndex), {profile->id, static_cast<double>(score)},
                               {"fbID", toJson(Value::map({{"fbId", profile->id}}))}, create<ApiCallback>());
}

void RemoteManager::fetchLeaderboards(std::string_view accessToken) {
    if (!_serviceAPI)
        return;
    // Levels must be numbered from 0 without gaps: with 0, 1 and 3, the loop stops at 2. Each
    // callback carries its level, so the answers may come in any order.
    for (int levelIndex = 0; MapData::hasLevel(levelIndex); ++levelIndex)
        _serviceAPI->getTopScoresOfFriends(boardOf(levelIndex), accessToken, LEADERBOARD_ROWS,
                                           create<ApiGetLeaderboardsCallback>(levelIndex));
}

} // namespace zun
