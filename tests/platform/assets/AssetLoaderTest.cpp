/*
 * Loads small made-up files through the asset loader and checks what can be fetched afterwards and
 * how progress is reported. Files are put into the package and queued; a load then takes what is
 * queued, works while the host steps, and calls back with a ratio that ends at 1. Damaged, missing
 * and purged files must neither stop a load nor leave assets behind.
 */
#include "platform/assets/AssetLoader.h"

#include "platform/display/BitmapFont.h"
#include "support/HostedTest.h"

namespace platform {
namespace {

/// As much of a 64 x 32 PNG file as the loader reads.
const std::string PNG_HEADER("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x40\0\0\0\x20", 24);

struct Loading : test::HostedTest {
    AssetLoader loader{2};
    std::vector<double> progress;

    // The file must be in the package before its path is queued, or the loader could find nothing
    // there.
    void enqueue(const std::string& path, std::string bytes) {
        host.package().put(path, std::move(bytes));
        loader.enqueue(path);
    }
    // All loads of a test write to the same list, so a report from a load that was given up would
    // show there.
    void load() {
        loader.loadQueue([this](double ratio) { progress.push_back(ratio); });
    }
};

TEST_F(Loading, AtlasesAndFontsComeTogetherInAnyOrderAndGoWithAPurge) {
    // The font is queued before the atlas that holds its picture, and the atlas before its image,
    // so neither can count on finding the other ready.
    enqueue("./a/face.fnt", R"(<font><info size="10"/><common lineHeight="10" base="8"/><chars/></font>)");
    enqueue("./a/sheet.xml", R"(<TextureAtlas><SubTexture name="balloon" x="0" y="0" width="20" height="8"/>
        <SubTexture name="ball" x="0" y="8" width="10" height="8"/>
        <SubTexture name="face" x="0" y="16" width="8" height="8"/></TextureAtlas>)");
    enqueue("./a/sheet.png", PNG_HEADER);
    load();
    host.step();

    // The name works as a prefix: it finds ball and balloon, sorted by name although the atlas
    // lists balloon first.
    const auto frames = loader.getTextures("ball");
    ASSERT_EQ(frames.size(), 2U);
    EXPECT_EQ(frames[0], loader.getTexture("ball"));
    EXPECT_TRUE(BitmapFont::find("face"));

    loader.purge();
    EXPECT_FALSE(loader.getTexture("ball"));
    EXPECT_FALSE(BitmapFont::find("face"));
    // A texture still held outlives the purge. This one is the balloon, whose width of 20 becomes
    // 10 in a loader made with 2.
    EXPECT_EQ(frames[1]->width(), 10);
}

TEST_F(Loading, APageOfAnAtlasIsUnpackedWhenDrawnAndMustHaveItsStatedSize) {
    // A Zstandard frame that holds eight bytes as they are.
    host.package().put("a/pages/two", std::string("\x28\xb5\x2f\xfd\x20\x08\x41\0\0rgbaRGBA", 17));
    // At four bytes a pixel, 2 by 1 needs exactly the eight bytes in the page. A page stated as 3
    // by 1 needs twelve, so it yields a single clear pixel and a trace. A negative width gives no
    // texture at all.
    enqueue("./a/sheet.xml", R"(<TextureAtlas>
        <Page imagePath="pages/two" width="2" height="1"><SubTexture name="whole" width="2" height="1"/></Page>
        <Page imagePath="pages/two" width="3" height="1"><SubTexture name="short" width="3" height="1"/></Page>
        <Page imagePath="pages/two" width="-2" height="1"><SubTexture name="absurd"/></Page></TextureAtlas>)");
    enqueue("./a/sheet.png", PNG_HEADER);
    load();
    host.step();

    EXPECT_THAT(loader.getTexture("whole")->sheet()->fetch().pixels,
                testing::ElementsAreArray(std::string_view("rgbaRGBA")));
    EXPECT_THAT(loader.getTexture("short")->sheet()->fetch().pixels, testing::ElementsAre(0, 0, 0, 0));
    EXPECT_TRUE(host.system().traced("pages/two cannot be decoded"));
    EXPECT_FALSE(loader.getTexture("absurd"));
}

TEST_F(Loading, CompletesOnceOnALaterFrameThoughFilesFail) {
    for (int index = 0; index < 100; ++index)
        enqueue("data" + std::to_string(index) + ".json", index == 0 ? "{broken" : "[1]");
    loader.enqueue("missing.mp3");
    load();
    // Nothing is reported from inside the call itself, so a caller can finish its own setup first.
    EXPECT_TRUE(progress.empty());
    host.step(20);

    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // The broken and the missing file count towards the end like the others, and the end is
    // reported exactly once.
    EXPECT_EQ(std::ranges::count(progress, 1.0), 1);
    EXPECT_EQ(loader.getJson("data99").size(), 1U);
    EXPECT_TRUE(loader.getJson("data0").isNull());
    EXPECT_TRUE(host.system().traced("missing.mp3"));
    EXPECT_TRUE(host.system().traced("data0"));
}

TEST_F(Loading, LoadsCompleteInTheOrderAskedHoweverLongEachTakes) {
    std::vector<std::string> completed;
    const auto loadAs = [&](std::string name) {
        // The name is captured by value, as the callback runs long after this call has returned.
        loader.loadQueue([&completed, name](double ratio) {
            if (ratio == 1)
                completed.push_back(name);
        });
    };
    for (int index = 0; index < 100; ++index)
        enqueue("scene" + std::to_string(index) + ".json", "[1]");
    // This load takes the hundred scenes queued so far. The text file queued next belongs to the
    // second load, and the third has nothing to fetch, yet each must wait its turn.
    loadAs("scene");
    enqueue("texts.json", "{}");
    loadAs("texts");
    loadAs("nothing");
    host.step(10);

    EXPECT_THAT(completed, testing::ElementsAre("scene", "texts", "nothing"));
    EXPECT_TRUE(loader.getJson("texts").isMap());
}

TEST_F(Loading, APurgedLoadReportsNothingAndAnEmptyOneStillCompletes) {
    enqueue("data.json", "1");
    load();
    // Purged before any frame has passed, so the first load never calls back. The single 1 comes
    // from the second, which is empty.
    loader.purgeQueue();
    load();
    host.step(5);

    EXPECT_THAT(progress, testing::ElementsAre(1));
    EXPECT_TRUE(loader.getJson("data").isNull());
}

} // namespace
} // namespace platform
