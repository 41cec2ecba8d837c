/*
 * Exercises the inbox of gifts and requests from the social network, with a web loader that holds
 * each request until the test answers it. fetch() asks for the inbox and supplies the answer,
 * after which kept() shows the entries that remain and deleted() the ones the game asked the
 * server to delete. The clock is fixed because an entry's age decides whether it is kept. The last
 * test reads request times directly, without a running game.
 */
#include "platform/core/Json.h"
#include "support/EventLog.h"
#include "support/HeldUrlLoader.h"
#include "support/SocialTest.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/remote/RemoteManager.h"

using namespace platform;
using namespace zun;
using testing::ElementsAre;

namespace {

constexpr std::string_view GRAPH = "https://graph.social.example/";
constexpr std::string_view GIFT = R"({"type":"Gift"})";

/// The wall clock stands at noon on 15 January 2024.
class GiftManagerTest : public test::SocialTest {
protected:
    void SetUp() override {
        launchToTitle();
        community().setLoggedIn(true);
        // Installed after the launch and the login, so that it records just the requests of the
        // test itself.
        Singletons::install<UrlLoader>(web);
        host().system().setNow(host::HeadlessSystem::DEFAULT_START_TIME);
    }

    static GiftManager& inbox() { return RemoteManager::instance().serviceFacebook().giftManager(); }

    // The sender's id and first name are full of characters that mean something in URLs and format
    // strings. The data is JSON inside a text, not a nested object.
    static Value request(std::string_view id, Value data = GIFT, std::string_view time = "2024-01-15T11:00:00+0000") {
        return Value::map({{"id", id},
                           {"message", "Hi!"},
                           {"from", Value::map({{"id", "../7?"}, {"name", "%n{} Rao"}})},
                           {"created_time", time},
                           {"data", data}});
    }

    void fetch(Value::List requests) {
        // The request has to be sent first, since the answer goes to the last one that was.
        inbox().receiveGifts();
        web->answerLast(toJson(Value::map({{"data", Value::list(std::move(requests))}})));
    }

    static std::vector<std::string> kept() {
        std::vector<std::string> ids;
        for (const auto& gift : inbox().giftList())
            ids.push_back(gift->id);
        return ids;
    }

    // Gives the paths between the server's address and the query, still percent-encoded. Without a
    // query the length stays huge and substr runs to the end.
    std::vector<std::string> deleted() const {
        std::vector<std::string> paths;
        for (const auto& [sent, answer] : web->loads)
            if (sent.method == UrlRequest::Method::Delete)
                paths.push_back(sent.url.substr(GRAPH.size(), sent.url.find('?') - GRAPH.size()));
        return paths;
    }

    std::shared_ptr<test::HeldUrlLoader> web = std::make_shared<test::HeldUrlLoader>();
};

TEST_F(GiftManagerTest, KeepsTheLastDaysRequestsDeletesTheOthersAndSkipsTheMalformed) {
    const auto senderless = request("senderless");
    senderless.erase("from");

    // An entry is kept if its age is above zero and below 24 hours: "oldest" is one second short
    // of a day, and "dayOld" is exactly a day. Entries from the future, invites and those without
    // data are deleted. Those with no sender, broken data or an unreadable time are neither kept
    // nor deleted, and the bare 5 does not stop the rest.
    fetch({request("oldest", GIFT, "2024-01-14T12:00:01Z"), request("dayOld", GIFT, "2024-01-14T12:00:00Z"),
           request("newest", GIFT, "2024-01-15T11:59:59Z"), request("justNow", GIFT, "2024-01-15T12:00:00Z"),
           request("future", GIFT, "2024-01-16T12:00:00Z"), request("invite", R"({"type":"Invite"})"),
           request("dataless", Value()), senderless, request("garbled", "{"), request("undated", GIFT, "today"), 5,
           request("poke", R"({"type":"Poke"})")});

    EXPECT_THAT(kept(), ElementsAre("oldest", "newest", "poke"));
    EXPECT_THAT(deleted(), ElementsAre("dayOld", "justNow", "future", "invite", "dataless"));
    // An unknown type such as "Poke" keeps the sender's message as it is, without the sentence put
    // before a gift's.
    EXPECT_EQ(inbox().giftList().back()->message, "Hi!");
}

TEST_F(GiftManagerTest, NamesAndIdsFromOutsideStayPlainText) {
    fetch({request("me/friends?x=1")});

    // The first name is what stands before the space, and its % and {} must come through without
    // being taken as a format.
    EXPECT_EQ(inbox().giftList().at(0)->message, "%n{} sent you a life. Hi!");
    // With its slash and question mark encoded, the id stays one segment of the path and cannot
    // lead to another address.
    EXPECT_EQ(web->loads.back().request.url, "https://graph.social.example/..%2F7%3F/picture?type=square");
    inbox().removeGift("me/friends?x=1");
    EXPECT_THAT(deleted(), ElementsAre("me%2Ffriends%3Fx%3D1"));
}

TEST_F(GiftManagerTest, AnUnreadableAnswerKeepsTheOldInbox) {
    fetch({request("a")});
    const test::EventLog events(GameEventDispatcher::instance(), {EventList::GIFT_NO_CHANGED});

    // No answer, no JSON, and proper JSON that reports an error. In none of these cases may the
    // inbox be emptied or a change announced.
    for (const auto& body : {std::optional<std::string>(), {"<html>"}, {R"({"error": {"code": 190}})"}}) {
        inbox().receiveGifts();
        web->answerLast(body);
    }

    EXPECT_THAT(kept(), ElementsAre("a"));
    EXPECT_EQ(events.count(EventList::GIFT_NO_CHANGED), 0);
}

TEST_F(GiftManagerTest, RemovingAllGivesALifeForEveryEntry) {
    // Starting at 2 leaves room below the limit of 5, so both lives can be counted.
    user().setEnergyWOEvents(2);
    fetch({request("gift"), request("ask", R"({"type":"AskFor"})")});

    inbox().removeAllGifts();

    EXPECT_EQ(user().energy(), 4);
    EXPECT_EQ(user().receiveLives(), 2);
    EXPECT_THAT(kept(), testing::IsEmpty());
    EXPECT_THAT(deleted(), ElementsAre("gift", "ask"));
}

TEST(RequestTimes, AreReadInTheirZone) {
    // Ten o'clock UTC in milliseconds. A zone ahead of UTC makes the moment earlier: at +05:30 it
    // is 330 minutes less, or 04:30 UTC.
    constexpr double TEN_O_CLOCK = 1430474400000;
    const std::pair<std::string_view, int> minutesAhead[] = {
        {"Z", 0},       {".250Z", 0},     {"+0000", 0},    {"+05:30", 330},
        {"+0530", 330}, {"-05:00", -300}, {"-0930", -570}, {"+90", 90},
    };
    for (const auto& [zone, minutes] : minutesAhead)
        EXPECT_EQ(ServiceFacebook::RFC3339toDate("2015-05-01T10:00:00" + std::string(zone)),
                  TEN_O_CLOCK - minutes * 60000)
            << zone;

    // A missing zone, a missing time, a thirteenth month and a sign without digits are refused,
    // not guessed at.
    for (const auto* text : {"2015-05-01T10:00:00", "2015-05-01", "2015-13-01T10:00:00Z", "2015-05-01T10:00:00+", ""})
        EXPECT_THROW(ServiceFacebook::RFC3339toDate(text), std::invalid_argument) << text;
}

} // namespace
