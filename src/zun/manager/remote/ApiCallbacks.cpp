/*
 * Turns the backend's answers into events, log lines or game data. Friends replace the list in the
 * user model and are saved; scores refill the leaderboard of the one level that the callback was
 * made for. Both fetches report their end through their own dispatcher, which lets the requester
 * wait for them without knowing the outcome.
 */
#include "zun/manager/remote/ApiCallbacks.h"

#include "platform/core/Json.h"
#include "platform/core/Number.h"
#include "utils/Debug.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/LeaderboardManager.h"

using namespace platform;
using namespace utils;

namespace zun {

namespace {

std::vector<FriendRecord> readFriends(const Value& entry) {
    if (entry.isNothing())
        Debug::log("User don't have friends that play this app");

    std::vector<FriendRecord> friends;
    // The backend sends a single friend without a list around them.
    for (const auto& person : entry.has("id") ? Value::List{entry} : entry.items())
        friends.push_back(
            {person["id"].textOr(), person["name"].textOr(), person["picture"].textOr(), person["installed"].toBool()});
    return friends;
}

} // namespace

void ApiCallback::onSuccess(const BackendResponse& response) {
    // The event refers to the response and does not copy it, so a listener must copy whatever it
    // needs after the dispatch.
    dispatch(ApiResponseEvent(SUCCESS_RESPONSE, response));
}

void ApiCallback::onException(std::string_view message) {
    dispatch(EXCEPTION_RESPONSE, message);
}

void ApiShareCallback::onSuccess(const BackendResponse&) {
    Debug::log("The link has been shared.");
}

void ApiShareCallback::onException(std::string_view message) {
    Debug::log(message);
}

void ApiFetchCallback::onException(std::string_view message) {
    Debug::log(message);
    dispatcher.dispatch(EVENT_FINISHED);
}

void ApiGetFriendsCallback::onSuccess(const BackendResponse& response) {
    const auto answer = parseJson(response.json);
    // An unreadable answer takes the failure path, so the old friends stay and the listener still
    // hears of the end.
    if (!answer)
        return onException("The list of friends is unreadable.");
    GlobalConfig::userModel().friends = readFriends((*answer)["social"]["friends"]);
    GameEventDispatcher::instance().dispatch(EventList::SAVE);
    dispatcher.dispatch(EVENT_FINISHED);
}

void ApiGetLeaderboardsCallback::onSuccess(const BackendResponse& response) {
    auto& leaderboards = LeaderboardManager::instance();
    // The reset comes first because the scores are then added one by one.
    leaderboards.resetLevel(_levelIndex);
    for (const auto& score : response.scores)
        leaderboards.addUserScoreToLevel(_levelIndex, {score.userName, toInt(score.value)});
    dispatcher.dispatch(EVENT_FINISHED);
}

} // namespace zun
