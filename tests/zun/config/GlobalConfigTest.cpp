/*
 * Checks the rules that GlobalConfig derives from the current level index and the map data:
 * unlocked skills and boosters, the tutorial and the level id. These functions work on shared
 * state, so a test sets the index or the map first and reads the results afterwards. Two tests
 * also watch effects elsewhere, namely the SAVE event on the dispatcher and the status of an
 * achievement.
 */
#include "zun/config/GlobalConfig.h"

#include "support/EventLog.h"
#include "support/HostedTest.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/gameCenters/AchivmentManager.h"

using namespace zun;
using namespace zun::GlobalConfig;
using testing::ElementsAre;
using testing::Pair;

namespace {

using LevelRules = test::HostedTest;

TEST_F(LevelRules, FollowTheCurrentLevel) {
    struct Case {
        int index;
        std::size_t skills;
        std::array<int, 3> boosters;
        std::optional<std::string> tutorial;
    };
    // Indexes start at 0 and the map has 80 levels, so -1 and 80 lie just outside it and must
    // still give an answer. Index 15 has three skills and shows t-powerup03; index 16 keeps the
    // three skills but has no tutorial.
    const Case cases[] = {
        {-1, 0, {1, 0, 0}, {}},
        {0, 0, {1, 0, 0}, "t-match3"},
        {4, 0, {1, 0, 0}, "t-matchT"},
        {5, 1, {1, 0, 0}, "t-powerup01"},
        {15, 3, {1, 0, 0}, "t-powerup03"},
        {16, 3, {1, 1, 0}, {}},
        {25, 5, {1, 1, 0}, "t-powerup05"},
        {26, 5, {1, 1, 1}, {}},
        {30, 6, {1, 1, 1}, "t-powerup06"},
        {80, 6, {1, 1, 1}, {}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.index);
        setCurrentLevelWOSave(expected.index);
        EXPECT_EQ(getSkills().size(), expected.skills);
        EXPECT_EQ(getBoosters(), expected.boosters);
        EXPECT_EQ(getTutorialId(), expected.tutorial);
    }
    // The loop leaves the index at 80, where all six skills are unlocked. Their order counts here.
    EXPECT_THAT(getSkills(), ElementsAre("skill-LongAcrossBanner", "skill-LongBalloon", "skill-ClownCostume",
                                         "skill-Horn", "skill-DestroyBalloon", "skill-ovenMitt"));
}

TEST_F(LevelRules, ALevelWonWithAStarHasNoTutorial) {
    mapData().levels[0].stars[0] = true;
    EXPECT_EQ(getTutorialId(), std::nullopt);
}

TEST_F(LevelRules, TheDefaultMapHasEightRegions) {
    std::map<int, int> sizes;
    for (const auto& level : mapData().levels)
        ++sizes[level.regionId];
    EXPECT_THAT(sizes, ElementsAre(Pair(1, 11), Pair(2, 9), Pair(3, 8), Pair(4, 10), Pair(5, 10), Pair(6, 11),
                                   Pair(7, 11), Pair(8, 10)));
}

TEST_F(LevelRules, OnlyThePlainSetterOfTheLevelSaves) {
    test::EventLog bus(GameEventDispatcher::instance(), {EventList::SAVE});
    setCurrentLevelWOSave(3);
    setCurrentLevel(79);
    EXPECT_EQ(bus.count(EventList::SAVE), 1);
    // The id takes the index as it stands: 79 gives level_79.
    EXPECT_EQ(getLevelXML_id(), "level_79");
}

TEST_F(LevelRules, UsingAKnownPowerUpSetsItsFlagAndEarnsTheAchievement) {
    AchivmentManager::instance().init();
    // A reference into the manager's list, taken after init(), so both later checks read the
    // current status.
    const auto& achievement = AchivmentManager::instance().getAchivmentList().back();

    setPowerupObject("skill-Unknown", true);
    EXPECT_FALSE(getPowerupObject("skill-Unknown"));
    EXPECT_FALSE(achievement.status);

    setPowerupObject(POWERUP_HORN, true);
    EXPECT_TRUE(getPowerupObject(POWERUP_HORN));
    EXPECT_FALSE(getPowerupObject(POWERUP_OWEN_MITT));
    EXPECT_TRUE(achievement.status);
}

} // namespace
