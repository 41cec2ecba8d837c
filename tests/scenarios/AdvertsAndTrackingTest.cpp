/*
 * Checks which calls the game makes to its advert, analytics and attribution services as a player
 * starts it, wins, loses and uses the map. The sandbox records service calls in a script; a test
 * performs some steps and then compares the recorded names or arguments, often in exact order.
 * Calls made while launching are recorded too, so tests that want the trail of one action clear
 * the script just before it.
 */
#include "platform/core/Json.h"
#include "platform/services/Analytics.h"
#include "support/GameTest.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/CommandNames.h"
#include "zun/data/UserModel.h"
#include "zun/event/GameEventDispatcher.h"

using namespace platform;
using enum host::DeviceKind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AdvertsAndTracking : public test::GameTest {
protected:
    /// Each event's name, followed by its parameters.
    std::vector<std::string> loggedEvents() {
        std::vector<std::string> events;
        for (const Value& call : script().calls("analytics.log"))
            events.push_back(call["event"].toText() + toJson(call["parameters"]));
        return events;
    }

    // Ends the level by command instead of playing it out. The three seconds beforehand let
    // whatever is in motion come to rest.
    void loseLevel() {
        host().advance(3);
        zun::GameEventDispatcher::instance().execute(zun::CommandNames::END_GAME_COMMAND);
    }
};

/// The sandbox forgets keys at once, so this one stands in for it.
struct KeyKeeper : Analytics {
    void openRecord(std::string_view apiKey) override { keys.emplace_back(apiKey); }
    void logEvent(std::string_view, const Value&) override {}
    void closeRecord() override {}

    std::vector<std::string> keys;
};

TEST_F(AdvertsAndTracking, EachEditionUsesItsOwnAccounts) {
    using Texts = std::vector<std::string>;
    const struct {
        host::DeviceKind device;
        Texts advertAppIds, analyticsKeys, attributedAppIds;
    } cases[] = {
        {Ios, {"ios"}, {"secret-ios"}, {"12345"}},
        {Android, {"android"}, {"secret-android"}, {""}},
        {Kindle, {"kindle"}, {"secret-android"}, {""}},
        {Desktop, {}, {}, {}},
    };
    // Replacing the options starts each edition afresh. The accounts are filled in by the launch
    // preparation because the services read them while starting up.
    for (const auto& edition : cases) {
        options = {.device = edition.device};
        const auto analytics = std::make_shared<KeyKeeper>();
        launchToMap(0, [analytics](host::HeadlessHost&) {
            auto& settings = zun::BuildSettings::instance();
            // The made-up credentials contain one common word, so a single search of the trace at
            // the end finds a leak of whichever one it is.
            settings.adverts = {{"ios", "secret"}, {"android", "secret"}, {"kindle", "secret"}};
            settings.analytics = {"secret-ios", "secret-android"};
            settings.attribution = {"secret", "12345", {"secret"}};
            settings.store.googleLicensingKey = "secret";
            Singletons::install<Analytics>(analytics);
        });

        EXPECT_EQ(script().arguments("adverts.start", "appId"), edition.advertAppIds);
        // Kindle shares Android's analytics key although it has an advert account of its own.
        EXPECT_EQ(analytics->keys, edition.analyticsKeys);
        EXPECT_EQ(script().arguments("attribution.setKey", "storeAppId"), edition.attributedAppIds);
        EXPECT_FALSE(host().system().traced("secret"));
    }
}

TEST_F(AdvertsAndTracking, TheStartReportsTheInstallAndFetchesEveryAdvert) {
    launchToTitle();

    // The key has to be set before the install is reported, hence the exact order.
    EXPECT_THAT(script().callNames("attribution."),
                ElementsAre("attribution.setKey", "attribution.install", "attribution.setUserId"));
    EXPECT_THAT(script().arguments("adverts.cache", "advert"),
                ElementsAre("moreGames default", "video test", "video map_selection", "video iap_store",
                            "interstitial map_selection", "interstitial ask_for_life", "interstitial iap_store",
                            "interstitial result_screen", "interstitial replay_screen"));
}

TEST_F(AdvertsAndTracking, AWonLevelLeavesItsTrailAndTheBackgroundClosesTheRecord) {
    launchToMap();
    player().tap("moreGames");
    answerSheet("confirm");
    win(1, 500, 1);

    // Both map interstitials precede the "moreGames" advert, which the tap asks for, and the
    // result screen's comes last.
    EXPECT_THAT(script().arguments("adverts.show", "advert"),
                ElementsAre("interstitial map_selection", "interstitial map_selection", "moreGames default",
                            "interstitial result_screen"));
    // Neither watching that advert nor winning changes the coins.
    EXPECT_EQ(storedProfile()["coins"], 100);
    const auto events = loggedEvents();
    // Contains is used here because the launch and the map have logged events of their own.
    EXPECT_THAT(events, Contains(R"(Home{"eventName":"Play"})"));
    EXPECT_THAT(events, Contains(R"(Level_Start{"eventParam":"1"})"));
    EXPECT_THAT(events, Contains(R"(Level_Moves{"LevelNo":"1","moves":"0"})"));

    EXPECT_THAT(script().calls("analytics.close"), IsEmpty());
    // Going to the background closes the record, and coming back does not open another: "close"
    // remains the last call and "open" the sole one.
    host().device().dispatch(Device::DEACTIVATE);
    host().device().dispatch(Device::ACTIVATE);
    EXPECT_EQ(script().callNames("analytics.").back(), "analytics.close");
    EXPECT_EQ(script().calls("analytics.open").size(), 1U);
}

TEST_F(AdvertsAndTracking, ALostLevelTellsHowEachOfferWasAnswered) {
    launchToMap();
    game->playLevel(1);
    // Drops the launch and the start of the level, so the list below begins with the first loss.
    script().forgetCalls();
    loseLevel();
    // The first loss is answered by buying moves, which puts the level back into play; that is why
    // it can be lost a second time.
    answer("buyMovesPopup", "buyMoves");
    loseLevel();
    answer("buyMovesPopup", "exitButton");
    popup("replayGamePopup");

    // Parameters are compared as JSON text, so the quoted "1" here and the bare 1 of
    // Level_Fail_KeepPlaying are different values and must stay so.
    const auto* end = R"(Level_End{"eventParam":"1"})";
    const auto* fail = R"(Level_Fail{"eventParam":"1"})";
    EXPECT_THAT(loggedEvents(), ElementsAre(end, fail, R"(Level_Fail_KeepPlaying{"levelNo":1})", end, fail,
                                            R"(Level_Fail_EndGame{"eventParam":"1"})"));
    // The interstitial belongs to giving up: the loss that was bought off shows none.
    EXPECT_THAT(script().arguments("adverts.show", "advert"), ElementsAre("interstitial replay_screen"));
}

TEST_F(AdvertsAndTracking, TheMapsButtonsAndTheConnectionLeaveTheirTrail) {
    launchToMap();
    user().setEnergy(3);
    script().forgetCalls();
    // Waits a second before tapping, so that the popup closed by the previous step is out of the
    // way.
    const auto open = [this](std::string_view button) {
        host().advance(1);
        player().tap(button);
    };
    open("coinButton");
    answer("buyCoins", "closeButton");
    open("inboxButton");
    answer("messages", "closeButton");
    open("heardButton");
    answer("askForLives", "buyLivesButton");
    open("heardButton");
    answer("askForLives", "fbButton");
    popup("fbConnectionInProgress");
    // Declining the network's sheet is reported as a failed connection, the last event below.
    answerSheet("cancel");
    popup("fbConnectedError");

    const auto* addLife = R"(Map_Screen{"eventParam":"Add_Life"})";
    EXPECT_THAT(loggedEvents(),
                ElementsAre(R"(Map_Screen{"eventParam":"Add_Coins"})", R"(Map_Screen{"eventParam":"Messages"})",
                            addLife, R"(Add_Life{"eventName":"Buy_1"})", addLife,
                            R"(FB_Connect_Status{"eventName":"Fail"})"));
    // One for each of the two openings of askForLives; the coin shop and the inbox show none.
    EXPECT_THAT(script().arguments("adverts.show", "advert"),
                ElementsAre("interstitial ask_for_life", "interstitial ask_for_life"));
}

} // namespace
