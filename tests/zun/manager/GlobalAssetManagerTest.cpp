/*
 * Loads named sets of assets through the shared asset manager and checks the completion notices
 * and what the lookups return. The fixture initialises the manager, then load() starts a set and
 * runs the host until it is ready, so a lookup may follow at once. Raw assets take another path,
 * without a set, and are readable just while their notice is being sent.
 */
#include "zun/manager/GlobalAssetManager.h"

#include "platform/core/Json.h"
#include "support/EventLog.h"
#include "support/HostedTest.h"
#include "zun/config/GlobalConfig.h"

using namespace platform;
using namespace zun;

namespace {

class AssetSets : public test::HostedTest {
protected:
    AssetSets() { assets.init(); }

    void load(std::string_view set, const Value& data = {}) {
        assets.preloadAssetsBySceneName(set, data);
        host.advance(3);
    }

    GlobalAssetManager& assets = GlobalAssetManager::instance();
    test::EventLog notices{assets, {GlobalAssetManager::PRELOAD_COMPLETE}};
};

TEST_F(AssetSets, CompleteWithTheCallersDataUnlessToldNotTo) {
    // The caller's data comes back with the notice, but its "sceneName" gives way to the name of
    // the set.
    load("topHud", Value::map({{"levelNum", 3}, {"sceneName", "other"}}));
    EXPECT_EQ(toJson(notices.lastData(GlobalAssetManager::PRELOAD_COMPLETE)), R"({"levelNum":3,"sceneName":"topHud"})");

    load("initScene", Value::map({{"notify", false}}));
    // The count is still 1 from the first load, although the second set has loaded too.
    EXPECT_EQ(notices.count(GlobalAssetManager::PRELOAD_COMPLETE), 1);
    EXPECT_TRUE(assets.getJson("initScene").isMap());
}

TEST_F(AssetSets, AnswerLookupsOnlyWhileLoaded) {
    load("minigameScene");
    EXPECT_EQ(assets.getTexture("ball")->scale(), 2);
    EXPECT_EQ(assets.getTexture("ball", "common"), nullptr);
    EXPECT_NE(assets.getSound("combo", "minigameScene"), nullptr);
    EXPECT_EQ(assets.getSound("combo", ""), nullptr);

    assets.disposeAssetManagerBySceneName("minigameScene");
    EXPECT_TRUE(assets.getTextures("ball").empty());
    EXPECT_EQ(assets.getXML("level"), nullptr);

    load("minigameScene");
    EXPECT_NE(assets.getXML("level"), nullptr);
}

TEST_F(AssetSets, ARawAssetCanBeReadOnlyDuringItsNotice) {
    Value texts;
    // A listener has to take what it needs during the call, because the lookup after the notice
    // finds nothing.
    assets.addListener(GlobalAssetManager::LOAD_RAW_ASSET_COMPLETE, this, [&] { texts = assets.getJson("language"); });
    assets.loadRawAsset("language", GlobalConfig::LANG_URL);
    host.advance(1);

    EXPECT_TRUE(texts.has("button_ok"));
    EXPECT_TRUE(assets.getJson("language").isNull());
}

} // namespace
