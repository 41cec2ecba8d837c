#include "platform/core/Json.h"
#include "platform/services/Analytics.h"
#include "support/GameTest.h"
#include "zun/config/BuildSettings.h"

using namespace platform;
using enum host::DeviceKind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using AdvertsAndTracking = test::GameTest;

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
    for (const auto& edition : cases) {
        options = {.device = edition.device};
        const auto analytics = std::make_shared<KeyKeeper>();
        launchToMap(0, [analytics](host::HeadlessHost&) {
            auto& settings = zun::BuildSettings::instance();
            settings.adverts = {{"ios", "secret"}, {"android", "secret"}, {"kindle", "secret"}};
            settings.analytics = {"secret-ios", "secret-android"};
            settings.attribution = {"secret", "12345", {"secret"}};
            settings.store.googleLicensingKey = "secret";
            Singletons::install<Analytics>(analytics);
        });

        EXPECT_EQ(script().arguments("adverts.start", "appId"), edition.advertAppIds);
        EXPECT_EQ(analytics->keys, edition.analyticsKeys);
        EXPECT_EQ(script().arguments("attribution.setKey", "storeAppId"), edition.attributedAppIds);
        EXPECT_FALSE(host().system().traced("secret"));
    }
}

TEST_F(AdvertsAndTracking, TheStartReportsTheInstallAndFetchesEveryAdvert) {
    launchToTitle();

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

    EXPECT_THAT(script().arguments("adverts.show", "advert"),
                ElementsAre("interstitial map_selection", "interstitial map_selection", "moreGames default",
                            "interstitial result_screen"));
    EXPECT_EQ(storedProfile()["coins"], 100);
    std::vector<std::string> events;
    for (const Value& call : script().calls("analytics.log"))
        events.push_back(call["event"].toText() + toJson(call["parameters"]));
    EXPECT_THAT(events, Contains(R"(Home{"eventName":"Play"})"));
    EXPECT_THAT(events, Contains(R"(Level_Start{"eventParam":"1"})"));
    EXPECT_THAT(events, Contains(R"(Level_Moves{"LevelNo":"1","moves":"0"})"));

    EXPECT_THAT(script().calls("analytics.close"), IsEmpty());
    host().device().dispatch(Device::DEACTIVATE);
    host().device().dispatch(Device::ACTIVATE);
    EXPECT_EQ(script().callNames("analytics.").back(), "analytics.close");
    EXPECT_EQ(script().calls("analytics.open").size(), 1U);
}

} // namespace
