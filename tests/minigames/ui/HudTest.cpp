/*
 * Checks the display around the board: score and move digits, stars, the score meter, objectives,
 * shouts and centre texts. Scores are set on the battle model and read back as shown, with time
 * advanced in between, because digits and meter move gradually while the star count changes at
 * once. The later tests call the display or an announcer directly and check when each text comes,
 * goes and reports.
 */
#include "minigames/ui/Hud.h"

#include "minigames/data/GameData.h"
#include "minigames/events/GameplayEvent.h"
#include "support/EventLog.h"
#include "support/LevelTest.h"

#include <cmath>
#include <numbers>

using namespace minigames;
using namespace platform;
using testing::Contains, testing::DoubleNear, testing::ElementsAre, testing::IsEmpty, testing::Not, testing::Pointwise;

namespace test {
namespace {

class Scoreboard : public LevelTest {
protected:
    Hud& hud() const { return minigame().hud(); }
    static double degrees(double radians) { return radians * 180 / std::numbers::pi; }
};

TEST_F(Scoreboard, TheScoreRollsUpByHalves) {
    start({.board = twoMoveBoard()});
    battle().setScore(6);

    std::vector<std::string> shown;
    for (int roll = 0; roll < 4; ++roll) {
        // Each six frames add half of what is missing, in whole numbers as shown: 0 to 3, then 3
        // to 4. The small rest is taken in one go, so 6 is reached and held.
        host().step(6);
        shown.push_back(level->scoreShown());
    }
    EXPECT_THAT(shown, ElementsAre("0003", "0004", "0006", "0006"));
}

TEST_F(Scoreboard, NumbersThatDoNotFitShowAsNinesAndAreKept) {
    start({.board = twoMoveBoard(), .moves = 123});
    // The score has four digits and the moves two, so 12345 and 123 do not fit. The battle must
    // keep the real numbers, as only the display is cut.
    battle().setScore(12345);
    host().advance(3);

    EXPECT_EQ(level->scoreShown(), "9999");
    EXPECT_EQ(level->movesShown(), "99");
    EXPECT_EQ(battle().score(), 12345);
    EXPECT_EQ(battle().moveUsed(), 123);
}

TEST_F(Scoreboard, StarsFollowTheScoreAndTheMeterTheDigits) {
    start({.board = twoMoveBoard()});
    const DisplayObjectPtr fill = player().get("fill");
    std::vector<double> marks;
    for (const auto& object : player().visibleObjects())
        if (const Point spoke = object->position() - fill->position(); object->name() == "starMark")
            marks.push_back(degrees(std::atan2(spoke.y, spoke.x)));
    EXPECT_THAT(marks, Pointwise(DoubleNear(1e-6), {0, -90, -162}));

    // Two stars count at once, while the meter still stands at -180, its empty end. When the
    // digits have caught up it reaches -90, right on the middle mark.
    battle().setScore(500);
    EXPECT_EQ(hud().stars(), 2);
    EXPECT_DOUBLE_EQ(degrees(fill->rotation()), -180);
    host().advance(2);
    EXPECT_DOUBLE_EQ(degrees(fill->rotation()), -90);

    battle().setScore(4000);
    host().advance(2);
    EXPECT_EQ(hud().stars(), 3);
    // However far the score goes past the last mark, the meter stops at 0, its full end.
    EXPECT_DOUBLE_EQ(fill->rotation(), 0);
}

TEST_F(Scoreboard, ObjectivesStandTwoToARow) {
    start({.board = twoMoveBoard()}, Goals(5, {.type = "red"}));
    std::vector<Point> places;
    for (const auto& objective : minigame().gameData().objectivesData)
        places.push_back(objective->position);
    EXPECT_THAT(places,
                ElementsAre(Point{130, 140}, Point{210, 140}, Point{130, 210}, Point{210, 210}, Point{130, 280}));
}

TEST_F(Scoreboard, AShoutFitsItsChainAndLetsTouchesThrough) {
    start({.board = twoMoveBoard()});
    // Forgets the sounds of the level's start, so the list below holds those of the shouts alone.
    host().audio().clear();
    hud().updateChain(1);
    EXPECT_FALSE(player().sees("shout"));

    hud().updateChain(3);
    // The first shout is still on its way out when the second arrives. The second must start at
    // full size and not inherit the shrinking.
    host().advance(1);
    hud().updateChain(9);
    EXPECT_THAT(host().audio().played(),
                ElementsAre("combo", "zun_vo_sensational_stroke", "combo", "zun_vo_master_blaster"));

    host().advance(0.6);
    const auto shout = std::dynamic_pointer_cast<MovieClip>(player().get("shout"));
    EXPECT_EQ(shout->currentFrame(), 4);
    EXPECT_EQ(shout->position(), (Point{384, 512}));
    EXPECT_EQ(shout->scaleX(), 1) << "the first shout's shrinking was cut off";
    // The shout lies over the middle of the board, so it must not catch touches meant for the
    // blocks.
    EXPECT_FALSE(player().canTap("shout"));

    // Now 1.3 seconds after the second shout began, it has gone by itself.
    host().advance(0.7);
    EXPECT_FALSE(player().sees("shout"));
}

TEST_F(Scoreboard, CentreTextsReportWhenTheyHaveGone) {
    start({.board = twoMoveBoard()});
    const EventLog log(hud(), {Hud::TEXT_HIDDEN, GameplayEvent::TURN_SIGNAL_ANIMATION_END});
    hud().showResultText(true);
    hud().showStartSequence();

    host().advance(1.1);
    EXPECT_THAT(player().texts(), Contains("Level complete!"));
    // Both texts have started, but neither may report while it is still on show. The reports come
    // once they have gone, in the order in which the texts were started.
    EXPECT_THAT(log.types(), IsEmpty());
    host().advance(1.2);
    EXPECT_THAT(player().texts(), Not(Contains("Level complete!")));
    EXPECT_THAT(log.types(), ElementsAre(Hud::TEXT_HIDDEN, GameplayEvent::TURN_SIGNAL_ANIMATION_END));
}

TEST_F(Scoreboard, SeveralAnnouncementsTakeTurnsEachAtItsOwnPace) {
    start({.board = twoMoveBoard()});
    const auto announcer = create<Announcer>();
    announcer->init(minigame().container());
    bool allGone = false;
    // The 2 belongs to the first caption alone, and the second goes at the default pace. The
    // callback waits for the last caption, not for each.
    announcer->announce({{Announcer::createCaption("Howzat"), 2}, {Announcer::createCaption("Out")}}, 0,
                        [&] { allGone = true; });

    host().advance(1.8);
    EXPECT_THAT(player().texts(), testing::AllOf(Contains("Howzat"), Not(Contains("Out"))));
    host().advance(1.4);
    EXPECT_THAT(player().texts(), testing::AllOf(Contains("Out"), Not(Contains("Howzat"))));
    EXPECT_FALSE(allGone);
    host().advance(0.2);
    EXPECT_TRUE(allGone);
}

} // namespace
} // namespace test
