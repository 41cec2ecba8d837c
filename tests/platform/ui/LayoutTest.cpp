/*
 * Checks how a group sizes itself and places its children under anchor, line and tile layouts, by
 * comparing exact coordinates. The fixture holds one group that starts empty; the tests fill it
 * with boxes of fixed size, give it a layout and read the result with no frame in between, so a
 * change of size or layout has to take effect at once.
 */
#include "platform/display/Quad.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LinearLayout.h"
#include "platform/ui/TiledLayout.h"
#include "support/HostedTest.h"

using namespace platform;
using testing::ElementsAre;

namespace {

class Layouts : public test::HostedTest {
protected:
    LayoutGroupPtr addBox(double width, double height, std::optional<AnchorData> anchors = std::nullopt) {
        auto box = create<LayoutGroup>();
        box->setSize(width, height);
        box->layoutData = std::move(anchors);
        group->addChild(box);
        return box;
    }

    std::vector<Point> positions() const {
        std::vector<Point> all;
        for (const auto& child : group->children())
            all.push_back(child->position());
        return all;
    }

    LayoutGroupPtr group = create<LayoutGroup>();
};

TEST_F(Layouts, ASizedGroupNeitherScalesNorGrowsAndOnlyItsChildrenTakeTouches) {
    const auto quad = group->add<Quad>(10, 10);
    quad->setPosition(200, 0);
    // Until a size is given, the width reaches to the quad's right edge: 200 + 10.
    EXPECT_EQ(group->width(), 210);

    group->setSize(100, 50);
    EXPECT_EQ(group->bounds(), (Rect{0, 0, 100, 50}));
    EXPECT_EQ(group->hitTest({5, 5}), nullptr);
    // The quad lies outside the 100 by 50 just set and is still hit, so the set size does not clip
    // touches.
    EXPECT_EQ(group->hitTest({205, 5}), quad.get());
}

TEST_F(Layouts, AnchorsFollowTheGroupAndSiblingsThatComeLater) {
    group->setLayout(std::make_unique<AnchorLayout>());
    const auto body = addBox(1, 1);
    const auto footer = addBox(100, 30, AnchorData{.bottom = Anchor{10}, .horizontalCenter = Anchor{5}});
    const auto free = addBox(7, 7);
    // The body is the earlier child but hangs on the footer, so the footer has to be placed first.
    body->layoutData =
        AnchorData{.top = Anchor{20}, .right = Anchor{8}, .bottom = Anchor{4, footer}, .left = Anchor{2}};

    group->setSize(400, 300);
    // Footer: x = (400 - 100) / 2 + 5 and y = 300 - 10 - 30. Body: width = 400 - 2 - 8, and height
    // = 260 - 4 - 20.
    EXPECT_EQ(footer->bounds(), (Rect{155, 260, 100, 30}));
    EXPECT_EQ(body->bounds(), (Rect{2, 20, 390, 236}));
    EXPECT_EQ(free->position(), Point{});

    footer->setHeight(50);
    EXPECT_EQ(body->height(), 216);
}

TEST_F(Layouts, ALineHonoursPaddingGapsAndAlignmentAndSkipsExcludedItems) {
    auto layout = std::make_unique<LinearLayout>(LinearLayout::Direction::Horizontal);
    layout->padding = {.top = 1, .left = 5};
    layout->gap = 2;
    layout->firstGap = 10;
    layout->verticalAlign = VAlign::Bottom;
    addBox(10, 10);
    addBox(99, 99)->includeInLayout = false;
    addBox(20, 30);
    addBox(10, 20);
    group->setLayout(std::move(layout));

    // The first gap is 10 and the next 2, so x runs 5, 5 + 10 + 10 = 25, 25 + 20 + 2 = 47. The
    // tallest box, 30, puts the common bottom at 31. The excluded box stays at the origin and adds
    // nothing to the bounds.
    EXPECT_THAT(positions(), ElementsAre(Point{5, 21}, Point{}, Point{25, 1}, Point{47, 11}));
    EXPECT_EQ(group->bounds(), (Rect{0, 0, 57, 31}));
}

TEST_F(Layouts, TilesWrapAtTheGroupsEdge) {
    addBox(40, 20);
    addBox(20, 10);
    addBox(40, 20);
    group->setSize(100, 45);

    group->setLayout(std::make_unique<TiledLayout>(TiledLayout::Fill::Rows));
    // Tiles take the largest box, 40 by 20. Two fit in 100, and the 20 left over is halved into a
    // margin of 10. The small box is centred in its tile: 50 + 10 and 0 + 5.
    EXPECT_THAT(positions(), ElementsAre(Point{10, 0}, Point{60, 5}, Point{10, 20}));

    group->setLayout(std::make_unique<TiledLayout>(TiledLayout::Fill::Columns));
    EXPECT_THAT(positions(), ElementsAre(Point{10, 0}, Point{20, 25}, Point{50, 0}));
}

} // namespace
