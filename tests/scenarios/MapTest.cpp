/*
 * Exercises the map scene: which levels are open, where the pointer stands, and how the map
 * scrolls under a drag. Positions are read as global coordinates of named nodes, so a test sees
 * the scrolling as the player would. Scrolling goes on after the finger lifts, which is why time
 * is advanced before a final position is compared.
 */
#include "platform/display/Image.h"
#include "support/GameTest.h"

#include <fmt/format.h>

using namespace platform;

namespace {

class Map : public test::GameTest {
protected:
    Point cornerOf(std::string_view path) { return player().get(path)->localToGlobal({}); }
    // Taken relative to the plate, so the result does not depend on how far the map is scrolled.
    Point pointerFromPlate(int levelNum) { return cornerOf("pointer") - cornerOf(fmt::format("level_{}", levelNum)); }

    static constexpr Point POINTER_AT_REST{2, -84};
};

TEST_F(Map, ANewPlayerDeclinesToConnectAndFindsOnlyTheFirstLevelOpen) {
    launchToTitle();
    player().tap("startButton");
    EXPECT_EQ(popup("facebookConnectionPopup").textOf("closeButton"), "No, thanks");
    answer("facebookConnectionPopup", "closeButton");

    EXPECT_EQ(frontPopup(), "");
    EXPECT_EQ(player().textOf("heardButton/label"), "5");
    EXPECT_EQ(player().textOf("coinButton"), "100");
    EXPECT_EQ(player().textOf("inboxButton"), "0");
    EXPECT_EQ(pointerFromPlate(1), POINTER_AT_REST);

    EXPECT_EQ(player().inside("level_2/disable").all<Image>().size(), 1u);
    EXPECT_FALSE(player().sees("level_2/starsContainer"));
    // A tap on a locked level is ignored, so no popup may appear.
    player().tap("level_2");
    EXPECT_EQ(frontPopup(), "");

    EXPECT_EQ(game->chooseLevel(1).textOf("headText"), "Level 1");
}

TEST_F(Map, OpensAtTheFurthestLevelWithTheStarsWonSoFar) {
    // Eleven levels count as won with one star each, which makes level 12 the furthest open one.
    launchToMap(11);

    EXPECT_NEAR(cornerOf("level_12").y, 300, 11);
    EXPECT_EQ(pointerFromPlate(12), POINTER_AT_REST);
    EXPECT_TRUE(player().sees("level_11/done"));
    EXPECT_TRUE(player().sees("level_11/star_0/active"));
    EXPECT_FALSE(player().sees("level_11/star_1/active"));
    EXPECT_TRUE(player().sees("level_12/active"));
    EXPECT_TRUE(player().sees("level_13/disable"));

    game->chooseLevel(11);
    // The stored level counts from zero, so level 11 is saved as 10.
    EXPECT_EQ(storedProfile()["currentLevel"], 10);
}

TEST_F(Map, ThePointerKeepsBouncing) {
    // With all 80 levels won there is no next one, and the pointer stays on the last plate.
    launchToMap(80);
    EXPECT_EQ(pointerFromPlate(80), POINTER_AT_REST);

    std::vector<double> heights;
    for (int frame = 0; frame < 120; ++frame) {
        host().step();
        // The arrow's own y within the pointer, so the swing between -10 and 0 is measured apart
        // from the pointer's place on the map.
        heights.push_back(player().get("pointer/arrow")->y());
    }
    EXPECT_NEAR(std::ranges::min(heights), -10, 0.5);
    EXPECT_NEAR(std::ranges::max(heights), 0, 0.5);
}

TEST_F(Map, FollowsADragThreeTimesAsFarAndStopsAtItsEnds) {
    launchToMap(11);
    player().drag({20, 500}, {20, 600});
    // Just after the drag of 100 the plate is still on its way from 300. Two seconds later it has
    // moved by 300, to about 600.
    EXPECT_LT(cornerOf("level_12").y, 500);
    host().advance(2);
    EXPECT_NEAR(cornerOf("level_12").y, 600, 11);

    for (int swipe = 0; swipe < 6; ++swipe)
        player().drag({20, 200}, {20, 900});
    host().advance(2);
    // The global y equals the plate's own y only when the map has no vertical offset left, which
    // is its end.
    EXPECT_NEAR(cornerOf("mapScene/level_80").y, player().get("level_80")->y(), 11);

    // Dragging on against the end has built up nothing that must be undone first.
    player().drag({20, 600}, {20, 500});
    host().advance(2);
    EXPECT_NEAR(cornerOf("mapScene/level_80").y, player().get("level_80")->y() - 300, 11);
}

TEST_F(Map, ADragThatBeginsOnAPlateDoesNotOpenItsLevel) {
    launchToMap(11);
    // Starts on the centre of the plate, so a release wrongly taken for a tap would open the
    // level.
    const Point plate = player().get("level_12")->boundsIn(nullptr).centre();
    player().drag(plate, plate + Point{0, 30});

    EXPECT_EQ(frontPopup(), "");
}

} // namespace
