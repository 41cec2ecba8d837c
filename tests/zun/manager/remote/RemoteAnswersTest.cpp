/*
 * Hands ready-made server answers to the callbacks and to the web service, then checks what
 * reaches the user model, the leaderboards and the listeners. The first two tests call the
 * callbacks directly, with no network involved. The last one installs a loader that holds the
 * request, so that its body can be read and several answers given to it.
 */
#include "support/EventLog.h"
#include "support/HeldUrlLoader.h"
#include "support/HostedTest.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/manager/LeaderboardManager.h"
#include "zun/manager/remote/ApiCallbacks.h"
#include "zun/manager/remote/RemoteManager.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace zun;
using testing::ElementsAre;

namespace {

using RemoteAnswers = test::HostedTest;

TEST_F(RemoteAnswers, FriendsComeAsAListAsOneObjectOrNotAtAll) {
    const FriendRecord old{"1", "Old", "", false};
    const FriendRecord anil{"2", "Anil", "https://a", true};
    const std::string anilJson = R"({"id": "2", "name": "Anil", "picture": "https://a", "installed": true})";
    // A repeated friend is kept twice, and a single object counts as a list of one. A readable
    // answer without friends empties the list, but an unreadable one leaves the old friend in
    // place.
    const std::pair<std::string, std::vector<FriendRecord>> cases[] = {
        {R"({"social": {"friends": [)" + anilJson + "," + anilJson + "]}}", {anil, anil}},
        {R"({"social": {"friends": )" + anilJson + "}}", {anil}},
        {R"({"social": {"friends": []}})", {}},
        {R"({"social": {}})", {}},
        {"<html>", {old}},
    };
    for (const auto& [json, expected] : cases) {
        // Set again for each case, to tell a list that was emptied from one that was left alone.
        GlobalConfig::userModel().friends = {old};
        ApiGetFriendsCallback callback;
        const test::EventLog events(callback.dispatcher, {"finished"});

        callback.onSuccess({.json = json});

        EXPECT_EQ(GlobalConfig::userModel().friends, expected) << json;
        // The end is announced even when the answer could not be read, so whoever waits for it can
        // go on.
        EXPECT_EQ(events.count("finished"), 1);
    }
}

TEST_F(RemoteAnswers, ABoardReplacesItsOwnLevelsRows) {
    auto& leaderboards = LeaderboardManager::instance();
    leaderboards.addUserScoreToLevel(3, {"gone", 1});

    ApiGetLeaderboardsCallback(3).onSuccess({.scores = {{"stranger", 1200.9}}});
    // An empty answer makes an empty board, while a failed request leaves no board, and the lookup
    // then gives null.
    ApiGetLeaderboardsCallback(4).onSuccess({});
    ApiGetLeaderboardsCallback(5).onException("down");

    // The fraction is cut off, not rounded: 1200.9 becomes 1200. The older row "gone" has been
    // replaced.
    EXPECT_THAT(*leaderboards.getLevelLeaderboards(3), ElementsAre(LevelLeaderboardModel{"stranger", 1200}));
    // Someone who is not among the friends has no known name, so the id is shown.
    EXPECT_EQ(leaderboards.getLevelLeaderboards(3)->at(0).name(), "stranger");
    EXPECT_THAT(leaderboards.getLevelLeaderboards(4), testing::Pointee(testing::IsEmpty()));
    EXPECT_EQ(leaderboards.getLevelLeaderboards(5), nullptr);
}

TEST_F(RemoteAnswers, TheWebApiPostsOneFieldAndPassesOnOnlyGoodAnswers) {
    const auto web = std::make_shared<test::HeldUrlLoader>();
    Singletons::install<UrlLoader>(web);
    BuildSettings::instance().webApi.accessToken = "token";
    auto& api = RemoteManager::instance().serviceWebAPI();
    const test::EventLog events(api, {"requestResponse", "renamed"});

    // An unencoded & would end the form field early, so the whole JSON text is encoded as one
    // value.
    api.getRemoteData("get", Value::map({{"name", "a&b"}}));

    const auto& sent = web->loads.at(0).request;
    EXPECT_EQ(sent.method, UrlRequest::Method::Post);
    EXPECT_EQ(sent.body, "request=" + percentEncoded(R"({"accessToken":"token","controller":"player",)"
                                                     R"("action":"get","data":{"name":"a&b"}})"));
    // Just the last of these passes: an "error" of 0 is no error. The other three send no event.
    for (const auto& body : {std::optional<std::string>(), {"<html>"}, {R"({"error": "no"})"}, {R"({"error": 0})"}})
        web->answerLast(body);
    // The new name takes effect even for a request that has already been sent.
    api.setRequestResponseEventName("renamed");
    web->answerLast(R"({"coins": 5})");
    EXPECT_THAT(events.types(), ElementsAre("requestResponse", "renamed"));
    EXPECT_EQ(events.lastData("renamed")["coins"], Value(5));
}

} // namespace
