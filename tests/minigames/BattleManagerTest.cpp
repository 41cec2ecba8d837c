#include "support/LevelTest.h"

namespace test {

using Turns = LevelTest;

TEST_F(Turns, ALevelIsLostWhenItsMovesAreUsedUp) {
    start({.board = Rows(9, "........."), .moves = 3});
    for (int move = 0; move < 3; ++move)
        level->play(level->matchingMoves().at(0));

    ASSERT_EQ(level->endRequests().size(), 1);
    EXPECT_EQ(level->endRequests()[0]["won"], false);
}

} // namespace test
