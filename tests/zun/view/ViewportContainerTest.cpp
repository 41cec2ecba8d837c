/*
 * Shows a content through a window of 100 by 200 and checks where it ends up after panning,
 * zooming, centring and cleaning. Each test calls show first, which gives the content its size
 * before init places it. A pan moves the view, so the content goes the opposite way.
 */
#include "zun/view/base/ViewportContainer.h"

#include "platform/display/Quad.h"
#include "support/HostedTest.h"

using namespace platform;
using namespace zun;

namespace {

class Viewport : public test::HostedTest {
protected:
    void show(double width, double height, const ViewportOptions& options = {}) {
        content->add<Quad>(width, height);
        window->init(content, {0, 0, 100, 200}, options);
    }

    SpritePtr content = create<Sprite>();
    std::shared_ptr<ViewportContainer> window = create<ViewportContainer>();
};

TEST_F(Viewport, StartsCentredAndPansNoFurtherThanTheContentReaches) {
    show(300, 1000);
    // Centred means (100 - 300) / 2 = -100 and (200 - 1000) / 2 = -400.
    EXPECT_EQ(content->position(), (Point{-100, -400}));

    window->pan({30, -5000});
    // The pan of 30 takes x from -100 to -130, while y stops at 0, the content's top edge.
    EXPECT_EQ(content->position(), (Point{-130, 0}));
    window->pan({5000, 5000});
    EXPECT_EQ(content->position(), (Point{-200, -800}));

    window->centerOnGlobalPosition({10, 20});
    // The point (10, 20) moves to the window's centre (50, 100), so the content shifts by 40 and
    // 80.
    EXPECT_EQ(content->position(), (Point{-160, -720}));
}

TEST_F(Viewport, ZoomsAboutAPointWithinItsLimits) {
    show(300, 1000, {.zoomFactor = 1, .maxScale = 2, .minScale = 1});
    const Point under = content->globalToLocal({40, 60});

    EXPECT_FALSE(window->zoom(false, {40, 60}));
    EXPECT_TRUE(window->zoom(true, {40, 60}));
    EXPECT_FALSE(window->zoom(true, {40, 60}));
    EXPECT_EQ(window->scale(), 2);
    EXPECT_EQ(content->localToGlobal(under), (Point{40, 60}));
}

TEST_F(Viewport, EnlargesASmallContentOnlyUntilItCovers) {
    show(100, 60);
    // Covering the height takes 200 / 60 = 3.33, so a scale of 3 would leave a gap and 4 is
    // enough.
    EXPECT_EQ(window->scale(), 4);
}

TEST_F(Viewport, KeepsAShortContentThatMayNotGrowAtTheTop) {
    show(100, 60, {.maxScale = 1});
    window->pan({0, 30});
    EXPECT_EQ(content->position(), Point{});
}

TEST_F(Viewport, CleaningRemovesTheOneChildThereIsAndCanBeRepeated) {
    show(300, 1000);
    window->clean();
    window->clean();

    EXPECT_EQ(window->numChildren(), 0);
    EXPECT_EQ(content->parent(), nullptr);
}

} // namespace
