/*
 * Builds small scenes on a stage, takes a screenshot through the test host and judges the drawing
 * by the colours of chosen pixels. The fixture gives stage and screen the same size, so a pixel
 * can be read as a stage position until a test resizes the screen. One test counts how often
 * textures are fetched instead of how they look, and the last one decodes PNG bytes without any
 * stage.
 */
#include "host/common/Files.h"
#include "host/common/FolderPackage.h"
#include "host/common/TemporaryFolder.h"
#include "host/graphics/Pictures.h"
#include "host/headless/Camera.h"
#include "platform/display/Image.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/Scale9Image.h"
#include "support/HostedTest.h"
#include "support/Known.h"
#include "support/TestPictures.h"

#include <fmt/format.h>

namespace {

using namespace platform;
using test::plainTexture;

constexpr Color RED = 0xff0000;
constexpr Color GREEN = 0x00ff00;
constexpr Color BLUE = 0x0000ff;

// Allows a difference of 2 in each of red, green and blue, since blending rounds: 0x7e80ff is
// about 0x8080ff, while 0x7c80ff is not.
MATCHER_P(IsAbout, expected, fmt::format("is about {:06x}", expected)) {
    *result_listener << fmt::format("which is {:06x}", arg);
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xff) - static_cast<int>(expected >> shift & 0xff)) <= 2;
    });
}

class Rendering : public test::HostedTest {
protected:
    Rendering() {
        stage.setStageSize(100, 100);
        stage.resizeScreen(100, 100);
    }

    template <class T, class... Args>
    std::shared_ptr<T> put(Point position, Args&&... args) {
        auto object = stage.add<T>(std::forward<Args>(args)...);
        object->setPosition(position);
        return object;
    }

    Stage& stage = Stage::instance();
};

TEST_F(Rendering, SpritesQuadsTextAndParticlesShareOneDrawCall) {
    test::registerBlockFont("blocks");
    put<Quad>({0, 0}, 100, 100, BLUE);
    put<Image>({0, 0}, test::paintedTexture(20, 20, [](int, int y) { return y < 10 ? RED : GREEN; }));
    put<Image>({30, 0}, plainTexture(20, 20))->setAlpha(0.5);
    put<TextField>({0, 40}, 30, 10, "a b", "blocks", 10, GREEN);
    // Particles of size 10 centred on (70, 70) reach from 65 to 75, so x = 73 is covered and 77 is
    // not. Their red of 0.25 is added to what lies below, and two on one spot give 0.5, hence
    // 0x8000ff over the blue.
    const ParticleConfig glow{.maxParticles = 2,
                              .lifespan = {1},
                              .startSize = {10},
                              .startColor = {{0.25, 0, 0, 1}},
                              .destinationBlend = ParticleConfig::BlendFactor::One};
    put<ParticleSystem>({70, 70}, glow, plainTexture(4, 4))->emit(2);

    const auto shot = host.screenshot();

    EXPECT_EQ(shot.drawCalls, 1);
    EXPECT_THAT(shot.pixel(5, 5), IsAbout(RED));
    EXPECT_THAT(shot.pixel(5, 15), IsAbout(GREEN));
    EXPECT_THAT(shot.pixel(35, 5), IsAbout(0x8080ff));
    EXPECT_THAT(shot.pixel(24, 45), IsAbout(GREEN));
    EXPECT_THAT(shot.pixel(14, 45), IsAbout(BLUE));
    EXPECT_THAT(shot.pixel(73, 73), IsAbout(0x8000ff));
    EXPECT_THAT(shot.pixel(77, 73), IsAbout(BLUE));
}

TEST_F(Rendering, MoreSheetsThanABatchHoldsKeepTheirPictures) {
    const std::vector<Color> colors{RED, GREEN, BLUE, 0xffff00, 0x00ffff, 0xff00ff, 0x804020};
    // The position is computed before the image joins the stage, so the count of children runs 0,
    // 1, 2 and the sheets stand side by side.
    for (const Color color : colors)
        put<Image>({10.0 * stage.numChildren(), 0}, plainTexture(10, 10, color));

    const auto shot = host.screenshot();

    for (std::size_t index = 0; index < colors.size(); ++index)
        EXPECT_THAT(shot.pixel(10 * static_cast<int>(index) + 5, 5), IsAbout(colors[index]));
}

TEST_F(Rendering, ClipAndFilterReachOnlyTheirSubtreeFlattenedOrNot) {
    const auto group = put<Sprite>({10, 10});
    const auto inner = group->add<Sprite>();
    inner->add<Quad>(50, 50, RED);
    inner->setClipRect(Rect{0, 0, 20, 10});
    inner->setFilter(ColorMatrixFilter::greyscale());
    put<Quad>({60, 60}, 10, 10, RED);
    // The screen now shows the stage at twice its size: the clip, 20 by 10 at stage point (10,
    // 10), covers pixels 20 to 59 across and 20 to 39 down.
    stage.resizeScreen(200, 200);

    const auto live = host.screenshot();
    group->flatten();
    // Hiding the child after flattening proves that the second screenshot comes from the stored
    // picture, which must equal the live one exactly.
    inner->setVisible(false);

    EXPECT_THAT(live.pixel(59, 39), IsAbout(0x4c4c4c));
    EXPECT_THAT(live.pixel(60, 39), IsAbout(BLACK));
    EXPECT_THAT(live.pixel(59, 40), IsAbout(BLACK));
    EXPECT_THAT(live.pixel(130, 130), IsAbout(RED));
    EXPECT_TRUE(host.screenshot().bitmap.pixels == live.bitmap.pixels);
}

TEST_F(Rendering, ANineSliceKeepsItsBorderAndAListShowsOnlyItsWindow) {
    // The frame is 3 pixels wide but the slices cut at 4, so the green of column 3 belongs to the
    // unstretched edge. Scaling the whole picture to 100 would make the frame 25 wide and turn
    // pixel 3 red.
    const auto framed = test::paintedTexture(
        12, 12, [](int x, int y) { return std::min(x, y) < 3 || std::max(x, y) >= 9 ? RED : GREEN; });
    put<Scale9Image>({0, 0}, framed, Rect{4, 4, 4, 4})->setSize(100, 40);
    const auto list = put<List>({0, 50});
    list->setSize(50, 30);
    for (const Color color : {BLUE, WHITE, RED})
        list->addRow<ItemRenderer>()->add<Quad>(50, 20, color);
    host.step();

    const auto shot = host.screenshot();

    EXPECT_THAT(shot.pixel(2, 20), IsAbout(RED));
    EXPECT_THAT(shot.pixel(3, 20), IsAbout(GREEN));
    EXPECT_THAT(shot.pixel(97, 37), IsAbout(RED));
    // Rows 20 high start at 50, 70 and 90 while the window ends at 80, so the second is cut in
    // half and the third is out of sight.
    EXPECT_THAT(shot.pixel(10, 60), IsAbout(BLUE));
    EXPECT_THAT(shot.pixel(10, 79), IsAbout(WHITE));
    EXPECT_THAT(shot.pixel(10, 80), IsAbout(BLACK));
}

TEST_F(Rendering, AnErasedHoleShowsWhatLiesBelowUntilTheTextureIsRedrawn) {
    // Not white, so that a hole painted over in the eraser's own white would show.
    put<Quad>({0, 0}, 100, 100, BLUE);
    const auto dim = create<RenderTexture>(100, 100);
    // With the black at 0.8 the layer darkens by 0.8 * 0.65 = 0.52, which leaves 0.48 of the blue:
    // 122, or 0x7a.
    put<Image>({0, 0}, dim)->setAlpha(0.65);
    const auto black = create<Quad>(100, 100, BLACK);
    black->setAlpha(0.8);
    const auto eraser = create<Sprite>();
    eraser->setBlendMode(BlendMode::Erase);
    // The corner radius keeps (11, 11) outside the hole although it lies within the rectangle.
    eraser->add<Shape>()->fillRoundRect({10, 10, 40, 30}, 15);

    dim->draw({black.get(), eraser.get()});
    const auto shot = host.screenshot();
    dim->clear();

    EXPECT_THAT(shot.pixel(30, 20), IsAbout(BLUE));
    EXPECT_THAT(shot.pixel(11, 11), IsAbout(0x00007a));
    EXPECT_THAT(shot.pixel(30, 80), IsAbout(0x00007a));
    EXPECT_THAT(host.screenshot().pixel(30, 80), IsAbout(BLUE));
}

TEST_F(Rendering, ASheetOutOfSightIsKeptUntilOthersPushItOut) {
    // Sized once, because the fetchers hold references to the elements and growth would leave them
    // dangling.
    std::vector<int> fetches(6);
    for (int& count : fetches) {
        const auto fetch = [&count] {
            ++count;
            return Bitmap{2048, 1024, std::vector<std::uint8_t>(8 << 20, 255)};
        };
        put<Image>({0, 0}, Texture::fromSource(2048, 1024, fetch));
    }

    // Showing sheet 0 again makes sheet 1 the one unseen for longest. Four others follow before 1
    // returns, so it has to be fetched a second time, while 0 and 4 come back without a fetch.
    for (const int shown : {0, 1, 0, 2, 3, 4, 5, 4, 1}) {
        for (int index = 0; index < stage.numChildren(); ++index)
            stage.childAt(index)->setVisible(index == shown);
        EXPECT_THAT(host.screenshot().pixel(5, 5), IsAbout(WHITE));
    }

    EXPECT_THAT(fetches, testing::ElementsAre(1, 2, 1, 1, 1, 1));
}

TEST(Pictures, DecodingPremultipliesAndRejectsWhatIsNoPicture) {
    const host::TemporaryFolder folder;
    host::savePng({2, 1, {200, 100, 0, 255, 200, 100, 0, 51}}, folder.path() / "two.png");
    const std::string bytes = test::fileOf(host::FolderPackage(folder.path()), "two.png");
    const host::SdlImageDecoder decoder;

    // The second pixel has alpha 51, a fifth of 255, so 200 and 100 are stored as 40 and 20.
    EXPECT_THAT(decoder.decode(bytes), testing::Optional(testing::Field(
                                           &Bitmap::pixels, testing::ElementsAre(200, 100, 0, 255, 40, 20, 0, 51))));
    EXPECT_FALSE(decoder.decode(bytes.substr(0, 40)));
    EXPECT_FALSE(decoder.decode(""));

    // A PNG opens with 8 bytes of signature and a header chunk of 25: length 4, type 4, data 13
    // and checksum 4.
    constexpr std::size_t AFTER_HEADER = 33;
    const std::clock_t start = std::clock();
    EXPECT_FALSE(decoder.decode(bytes.substr(0, AFTER_HEADER) + "\x7f\xff\xff\xffzuNk" + bytes.substr(AFTER_HEADER)));
    EXPECT_LT(std::clock() - start, CLOCKS_PER_SEC / 5) << "A chunk that claims two gigabytes is not to be read.";
}

} // namespace
