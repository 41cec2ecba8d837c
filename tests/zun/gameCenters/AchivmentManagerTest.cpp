/*
 * Checks when achievements fire, by changing the user model or the map data and listing the
 * achievements whose status is set. The fixture calls init() before each test, since the list is
 * read from the manager.
 */
#include "zun/gameCenters/AchivmentManager.h"

#include "support/HostedTest.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"

using namespace zun;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Achievements : public test::HostedTest {
protected:
    Achievements() { achievements.init(); }

    // Keeps the order of the manager's list, which the expectations rely on.
    std::vector<std::string> fired() const {
        std::vector<std::string> ids;
        for (const auto& model : achievements.getAchivmentList())
            if (model.status)
                ids.push_back(model.iosId);
        return ids;
    }

    AchivmentManager& achievements = AchivmentManager::instance();
};

TEST_F(Achievements, ACounterFiresAllThatItHasReachedButNotWhileLoading) {
    // Setting the value from the configuration fires nothing, though 100 is more than the 10 that
    // later fires two achievements in one call.
    GlobalConfig::userModel().setSendLivesFromConfig(100);
    GlobalConfig::userModel().setUsePowerUp(1);
    EXPECT_THAT(fired(), IsEmpty());

    GlobalConfig::userModel().setSendLives(10);
    EXPECT_THAT(fired(), ElementsAre("my_heart_is_your_heart_1", "all_the_love_i_can_give_1"));
}

TEST_F(Achievements, ARegionCountsOnlyWhenEveryLevelOfItDoes) {
    const auto win = [&](int levelIndex, int stars) {
        auto& level = GlobalConfig::mapData().levels[levelIndex];
        level.unlocked = true;
        level.starsCount = stars;
        level.score = 100;
        achievements.checkAchivmentRequirements(AchivmentManager::COMPLETE_LEVEL_WITH_3_STARS, level.regionId);
        achievements.checkAchivmentRequirements(AchivmentManager::PLAY_LEVEL_IN_REGION, level.regionId);
    };
    // Ten levels take part in the end, nine of them in region 2. Until level 19 is won the region
    // is incomplete.
    for (int levelIndex = 10; levelIndex < 19; ++levelIndex)
        win(levelIndex, 3);
    EXPECT_THAT(fired(), IsEmpty());

    win(19, 1);
    // One star is enough for the tour, the champion needs three on every level.
    EXPECT_THAT(fired(), ElementsAre("delhi_tour"));
    win(19, 3);
    EXPECT_THAT(fired(), ElementsAre("delhi_tour", "delhi_champion"));
    // 9 * 100 = 900: winning level 19 twice sets its score again and does not add to it.
    EXPECT_EQ(achievements.checkRegionScore(2), 900);
}

} // namespace
