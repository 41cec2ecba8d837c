/*
 * Checks how progress is matched to a level's objectives and how it reaches the display. A tick
 * lowers the remaining count at once and sends an icon flying from a fixed point; the number shown
 * and the score change when that icon lands. The tests therefore read the data right after a tick,
 * and the display after moving the clock.
 */
#include "minigames/ObjectiveController.h"

#include "minigames/data/GameData.h"
#include "platform/display/Image.h"
#include "support/LevelTest.h"
#include "zun/controller/minigame/MinigameController.h"

using namespace minigames;
using namespace platform;
using testing::Contains, testing::ElementsAre, testing::IsSupersetOf;

namespace test {
namespace {

class Objectives : public LevelTest {
protected:
    bool tick(std::string_view kind, std::string_view type, double delay = 0) {
        return hub().objectiveController->updateObjectiveProgress(kind, type, {300, 500}, delay);
    }

    std::vector<int> stillNeeded() const {
        std::vector<int> values;
        for (const auto& objective : minigame().gameData().objectivesData)
            values.push_back(objective->value);
        return values;
    }
};

TEST_F(Objectives, EveryObjectiveThatFitsTicksUntilItIsComplete) {
    start({.board = twoMoveBoard()}, {{.type = "red", .count = 1},
                                      {.type = "", .count = 5},
                                      {.kind = "blockType", .type = "redA", .count = 5},
                                      {.kind = "tile", .type = "red", .count = 5}});

    // The first tick completes the red objective and also counts for the one without a type, which
    // accepts red and blue alike and goes from 5 to 2 over three ticks. The vertical line block
    // fits redA, while the plain red block does not.
    EXPECT_TRUE(tick("matchType", "red"));
    EXPECT_TRUE(tick("matchType", "red"));
    EXPECT_TRUE(tick("matchType", "blue"));
    EXPECT_TRUE(tick("blockType", "block-red-vline"));
    EXPECT_FALSE(tick("blockType", "block-red"));
    // An empty type fits no objective that asks for a certain one.
    EXPECT_FALSE(tick("tile", ""));
    EXPECT_THAT(stillNeeded(), ElementsAre(0, 2, 4, 5));
}

TEST_F(Objectives, ATickCountsAtOnceButShowsAndScoresWhenItsIconLands) {
    start({.board = twoMoveBoard()}, {{.type = "red", .count = 1}});
    tick("matchType", "red", 0.5);
    // Holding the pointer keeps the icon alive after it leaves the stage, so its last position can
    // still be read.
    const DisplayObjectPtr icon = player().get("objectiveFlight");
    EXPECT_TRUE(hub().objectiveController->allComplete());

    // At 0.45 the delay of 0.5 has not passed and the icon waits at its start; at 0.6 it is
    // moving.
    host().advance(0.45);
    EXPECT_EQ(icon->position(), (Point{300, 500}));
    host().advance(0.15);
    EXPECT_GT(icon->y(), 500) << "it swings down before it rises";
    EXPECT_EQ(level->objectiveShown(0), "1");
    EXPECT_EQ(battle().score(), 0);

    player().waitUntil([&] { return !icon->parent(); }, "the icon to land", 1);
    EXPECT_EQ(icon->position(), (Point{130, 140}));
    EXPECT_EQ(level->objectiveShown(0), "0");
    EXPECT_EQ(battle().score(), 2);
    EXPECT_THAT(host().audio().played(),
                IsSupersetOf({"completeObjective_caption_entry_01", "completeObjective_caption_exit_01",
                              "completeObjective_caption_hit_01"}));
}

TEST_F(Objectives, AnUnknownIconIsShownAsTextAndFliesAsASquare) {
    start({.board = twoMoveBoard()}, {{.kind = "cage", .count = 2, .icon = "no-such-picture"}});
    EXPECT_THAT(player().texts(), Contains("cage|null"));

    tick("cage", "");
    // The cast gives null if the icon is not a quad.
    const auto square = std::dynamic_pointer_cast<Quad>(player().get("objectiveFlight"));
    EXPECT_EQ(square->color(), 0x5FCCCC);
    EXPECT_EQ(square->width(), 64);
}

TEST_F(Objectives, IconsStandStillWhileTheLevelIsPaused) {
    start({.board = twoMoveBoard()}, {{.type = "red", .count = 5}});
    tick("matchType", "red");
    level->controller().pause();
    // Much longer than a flight takes, as the 1.5 after resuming shows, so an icon that ignored
    // the pause would have landed.
    host().advance(3);
    EXPECT_EQ(level->objectiveShown(0), "5");

    level->controller().resume();
    host().advance(1.5);
    EXPECT_EQ(level->objectiveShown(0), "4");
}

} // namespace
} // namespace test
