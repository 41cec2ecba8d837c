/*
 * Checks which scores and achievement unlocks the game sends to the game service on Android, iOS
 * and Kindle. A test picks the device and the stored profile before the launch, then drives the
 * game by taps or by direct calls on its managers, and finally reads the calls that the script
 * recorded. Recorded calls pile up until they are forgotten, so the order of looks matters: what
 * one look clears, the next no longer sees.
 */
#include "support/GameTest.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/gameCenters/AchivmentManager.h"
#include "zun/gameCenters/GameCenterManager.h"

#include <fmt/format.h>

#include <set>

using namespace platform;
using namespace zun;
using enum host::DeviceKind;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GameCenter : public test::GameTest {
protected:
    // Replaces the options as a whole, so settings made earlier in a test are lost. Call it before
    // the launch, which starts from this device and profile.
    void useSignedInDevice(host::DeviceKind device) {
        options = {.device = device};
        storeProfile(Value::map({{"initGameCenter", true}}));
    }

    // Level files are numbered from zero: level 13 is read from level_12.xml, which here receives
    // a copy of the first level's layout.
    static host::HeadlessGame::Preparation withPlainLevel(int levelNum) {
        return [levelNum](host::HeadlessHost& device) {
            device.package().put(fmt::format("assets/levels/level_{}.xml", levelNum - 1),
                                 device.package().read("assets/levels/level_0.xml").value());
        };
    }

    /// The ids that went to the service since the last look.
    std::vector<std::string> newUnlocks() {
        // The step comes before the reading, so an unlock sent during it still counts. Forgetting
        // then drops the whole record, score submissions included.
        host().step();
        auto ids = script().arguments("gameCenter.unlock", "id");
        script().forgetCalls();
        return ids;
    }

    // Closes at most one popup that the win has brought up on the map. The next win starts from
    // the map, so a popup left open would be in its way.
    void winAndReturn(int levelNum, int score, int stars) {
        win(levelNum, score, stars).tap("closeButton");
        game->waitForScene("mapScene");
        host().advance(1);
        if (!frontPopup().empty())
            pressBack();
    }
};

TEST_F(GameCenter, ABetterScorePostsTheSumOfItsRegion) {
    for (const auto& [device, leaderboard] :
         {std::pair{Android, "gpg_delhi_scores"}, {Ios, "delhi_scores"}, {Kindle, "delhi_scores"}}) {
        useSignedInDevice(device);
        launchToMap(13, withPlainLevel(13));
        winAndReturn(13, 1400, 1);
        // One point below the 1400 just reached, so nothing more is sent. The 2400 posted before
        // is that 1400 plus 1000 from the rest of the region.
        winAndReturn(13, 1399, 1);

        EXPECT_THAT(script().arguments("gameCenter.submitScore", "id"), ElementsAre(leaderboard));
        EXPECT_THAT(script().arguments("gameCenter.submitScore", "score"), ElementsAre("2400"));
    }
}

// With ten levels done, level 11 is the one that closes its region. The three stars earn a further
// unlock in the same win, and ElementsAre fixes the order too.
TEST_F(GameCenter, WinningTheLastLevelOfARegionCompletesItsTour) {
    useSignedInDevice(Kindle);
    launchToMap(10, withPlainLevel(11));
    winAndReturn(11, 500, 3);

    EXPECT_THAT(newUnlocks(), ElementsAre("drafted_1", "upcoming_star", "west_indies_tour"));
}

TEST_F(GameCenter, EveryAchievementFiresOnItsConditionUnderTheServicesOwnId) {
    using enum AchivmentManager::Type;
    // Pointers to members let the same loop compare against whichever id field belongs to the
    // service being tested.
    const std::pair<host::DeviceKind, std::string AchivmentModel::*> services[] = {
        {Android, &AchivmentModel::googleId}, {Ios, &AchivmentModel::iosId}, {Kindle, &AchivmentModel::kinldaId}};
    for (const auto& [device, idOfService] : services) {
        useSignedInDevice(device);
        launchToTitle();
        auto& achievements = AchivmentManager::instance();
        // Gives every level of the region the same star count, overwriting what an earlier
        // achievement left there, and then asks for the check.
        const auto earnStars = [&](int regionId, int stars, AchivmentManager::Type type) {
            for (LevelRecord& level : GlobalConfig::mapData().levels) {
                if (level.regionId == regionId) {
                    level.unlocked = true;
                    level.starsCount = stars;
                }
            }
            achievements.checkAchivmentRequirements(type, regionId);
        };
        std::set<std::string> distinctIds;
        for (const AchivmentModel& model : achievements.getAchivmentList()) {
            const auto type = static_cast<AchivmentManager::Type>(model.achivmentType);
            // A shortfall of 1 stays just below the condition and 0 meets it. For the two region
            // types requirementCount holds a region id, so the shortfall is taken from the stars
            // instead: 0 then 1, or 2 then 3. For the other types it is taken from the count
            // itself.
            const auto reach = [&](int shortfall) {
                if (type == PLAY_LEVEL_IN_REGION || type == COMPLETE_LEVEL_WITH_3_STARS)
                    earnStars(model.requirementCount, (type == PLAY_LEVEL_IN_REGION ? 1 : 3) - shortfall, type);
                else
                    achievements.checkAchivmentRequirements(type, model.requirementCount - shortfall);
                return newUnlocks();
            };
            EXPECT_THAT(reach(1), IsEmpty()) << model.iosId;
            EXPECT_THAT(reach(0), ElementsAre(model.*idOfService));
            // The set would end up smaller than the list if two achievements shared an id.
            distinctIds.insert(model.*idOfService);
        }
        EXPECT_EQ(distinctIds.size(), 26U);
    }
}

TEST_F(GameCenter, AchievementsFireAgainOnEveryRunUnlessGoogleHasThemAlready) {
    for (const auto& [device, again] : {std::pair{Android, 0U}, {Ios, 1U}, {Kindle, 1U}}) {
        useSignedInDevice(device);
        launchToTitle();
        user().setCompleteLevel(1);
        user().setCompleteLevel(2);
        // Both levels meet the condition, yet only one unlock goes out within a run.
        EXPECT_EQ(newUnlocks().size(), 1U);

        restartToTitle();
        user().setCompleteLevel(3);
        EXPECT_EQ(newUnlocks().size(), again);
    }
}

TEST_F(GameCenter, WhatGoogleMissedWhileSignedOutFiresAgainAfterTheSignIn) {
    script().failNext("gameCenter.signIn");
    launchToTitle();
    user().setCompleteLevel(1);
    GameCenterManager::instance().addPointsToLeaderboard(10, 1);
    EXPECT_THAT(script().calls("gameCenter.submitScore"), IsEmpty());
    // This look also clears the record, so the one at the end covers only the sign-in and level 2.
    EXPECT_THAT(newUnlocks(), IsEmpty());

    host().advance(1);
    player().tap("gameCenterButton");
    answerSheet("confirm");
    host().step();
    EXPECT_FALSE(player().sees("gameCenterButton"));
    user().setCompleteLevel(2);
    EXPECT_THAT(newUnlocks(), ElementsAre("gpg_drafted"));
}

TEST_F(GameCenter, SignedOutAppleStillSendsUnlocksButNoScores) {
    options.device = Ios;
    launchToTitle();
    // Drops the calls made by the launch, so that the refused unlock is all that the three actions
    // below leave behind.
    script().forgetCalls();
    user().setCompleteLevel(1);
    GameCenterManager::instance().addPointsToLeaderboard(10, 1);
    GameCenterManager::instance().showLeaderboard();

    EXPECT_THAT(script().callNames("gameCenter."), ElementsAre("gameCenter.refusedUnlock"));
}

} // namespace
