/*
 * Checks the automatic player: which move its bot chooses, whether a plan can be repeated, whether
 * extras get used and how a stuck board is reported. An Innings is built on a running game and
 * sets up the planned level, and its play() carries the level through to an Outcome. Where a test
 * must inspect or disturb the level, it does so between these two steps.
 */
#include "playtest/Innings.h"

#include "minigames/data/GameData.h"
#include "support/LevelTest.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"

using namespace playtest;
using testing::Field;
using testing::HasSubstr;
using testing::Optional;

namespace {

class PlayTester : public test::LevelTest {
protected:
    // Launches the game anew for each call, so nothing from an earlier run carries over.
    Outcome play(const Plan& plan) {
        launchToTitle();
        return Innings(*game, plan).play();
    }
};

TEST_F(PlayTester, TheBotPrefersTheMoveThatServesAnObjective) {
    for (const auto& [colour, move] : {std::pair{"red", RED_MOVE}, {"blue", BLUE_MOVE}}) {
        start({.board = twoMoveBoard()}, {{.type = colour, .count = 9}});
        // Eight seeds make luck an unlikely explanation: a coin toss between two rows would come
        // out right in all eight once in 256 times.
        for (std::uint32_t seed = 0; seed < 8; ++seed)
            EXPECT_THAT(
                Bot(*level, seed).chooseMove(),
                Optional(Field(&host::LevelDriver::Move::from, Field(&host::LevelDriver::Cell::row, move.from.row))))
                << colour;
    }
}

TEST_F(PlayTester, APlanPlaysTheSameWayAgain) {
    const Plan plan{.level = 3, .seed = 7};
    const Outcome first = play(plan);
    const Outcome second = play(plan);

    // Without a score above zero, two runs that did nothing would also count as equal.
    EXPECT_GT(first.score, 0);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.moves, first.moves);
}

TEST_F(PlayTester, BoostersAndPowerUpsAreTakenAndUsed) {
    launchToTitle();
    Innings innings(*game, {.level = 30, .boosters = true, .powerUps = true});
    // The boosters are in the level's data before play() is called.
    EXPECT_EQ(host::LevelDriver(*game).minigame().gameData().feedBlocksData.size(), 3u);

    EXPECT_EQ(innings.play().stall, "");
    EXPECT_GT(zun::GlobalConfig::userModel().usePowerUp(), 0);
}

TEST_F(PlayTester, ABoardThatDoesNotFillUpIsAStall) {
    launchToTitle();
    Innings innings(*game, {.level = 0});
    host::LevelDriver watcher(*game);
    // Refilling is locked after the opening board has settled; otherwise the level would stall
    // before its first move, and the report would not say "After 1 moves".
    watcher.waitUntilSettled();
    watcher.minigame().hub().lockRefill = true;

    const Outcome outcome = innings.play();

    EXPECT_FALSE(outcome.won);
    EXPECT_THAT(outcome.stall, HasSubstr("After 1 moves"));
    EXPECT_THAT(outcome.stall, HasSubstr("_"));
}

} // namespace
