/*
 * Renders a nine-part image at several widths and samples single pixels to tell stretching from
 * tiling. The texture's middle has two colours, so the colour found at an x shows which part of
 * the texture was drawn there.
 */
#include "platform/ui/Scale9Image.h"

#include "host/headless/Camera.h"
#include "platform/display/Stage.h"
#include "support/HostedTest.h"
#include "support/TestPictures.h"

using namespace platform;

namespace {

constexpr Color EDGE = 0xff0000;
constexpr Color FIRST_HALF = 0x00ff00;
constexpr Color SECOND_HALF = 0x0000ff;

using SlicedImages = test::HostedTest;

TEST_F(SlicedImages, EdgesKeepTheirSizeWhileTheMiddleStretchesOrRepeats) {
    const auto texture = test::paintedTexture(40, 40, [](int x, int) {
        return x < 10 || x >= 30 ? EDGE : x < 20 ? FIRST_HALF : SECOND_HALF;
    });
    const auto addRow = [&](double y, double width, bool tiled) {
        const auto image = Stage::instance().add<Scale9Image>(texture, Rect{10, 10, 20, 20});
        image->setTiled(tiled);
        image->setSize(width, 40);
        image->setY(y);
    };
    // The rows lie 50 apart, so y = 20, 70 and 120 run through their middles. The last is narrower
    // than its two edges of 10 together.
    addRow(0, 110, false);
    addRow(50, 110, true);
    addRow(100, 10, false);
    const auto shot = host.screenshot();

    // The middle spans x = 10 to 100. Stretched, 20 columns become 90 and the colour changes at
    // 55. Tiled, it repeats every 20: x = 75 is 65 into the middle, 5 into a repeat, hence the
    // first half. At 96 the last repeat is cut off, not squeezed in.
    const struct {
        int x;
        Color stretched;
        Color tiled;
    } columns[] = {{8, EDGE, EDGE},
                   {25, FIRST_HALF, SECOND_HALF},
                   {75, SECOND_HALF, FIRST_HALF},
                   {96, SECOND_HALF, FIRST_HALF},
                   {102, EDGE, EDGE}};
    for (const auto& [x, stretched, tiled] : columns) {
        EXPECT_EQ(shot.pixel(x, 20), stretched) << x;
        EXPECT_EQ(shot.pixel(x, 70), tiled) << x;
    }
    EXPECT_EQ(shot.pixel(8, 120), EDGE);
    // x = 12 is beyond the image's width of 10, so the edges must have shrunk instead of spilling
    // over.
    EXPECT_NE(shot.pixel(12, 120), EDGE);
}

} // namespace
