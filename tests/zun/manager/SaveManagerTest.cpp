/*
 * Checks how the player's profile travels between memory and the store: what a new player gets,
 * what survives a restart, and what becomes of damaged or oddly shaped values. Some tests run the
 * whole game, sending SAVE and CLEAR over the dispatcher and restarting, while others call
 * ProfileFormat directly to compare the state before and after a read. Memory and store can differ
 * on purpose, since clearing or a failed write leaves the running game as it was.
 */
#include "zun/manager/SaveManager.h"

#include "platform/core/Json.h"
#include "support/EventLog.h"
#include "support/GameTest.h"
#include "support/Known.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/ProfileFormat.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/LeaderboardManager.h"

using namespace platform;
using namespace zun;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Profile : public test::GameTest {
protected:
    /// Elsewhere than on Android the title screen saves nothing by itself.
    Profile() { options.device = host::DeviceKind::Ios; }

    void send(std::string_view event) { GameEventDispatcher::instance().dispatch(event); }
};

TEST_F(Profile, ANewPlayerHasCoinsLivesAndTheFirstLevel) {
    launchToTitle();
    // Nothing is stored until SAVE is sent, so the values below come from memory and not from an
    // older profile.
    EXPECT_TRUE(storedProfile().isAbsent());

    send(EventList::SAVE);
    const auto stored = storedProfile();
    EXPECT_EQ(stored["coins"], Value(100));
    EXPECT_EQ(stored["energy"], Value(5));
    EXPECT_EQ(stored["skill-Horn"], Value(5));
    EXPECT_EQ(stored["booster_2"], Value(3));
    EXPECT_EQ(stored["userHash"].toText().size(), 32u);
    EXPECT_EQ(toJson(stored["powerUpObject"]["skills"].at(4)), R"({"skill-ovenMitt":false})");
    EXPECT_EQ(toJson(stored["mapData"]["levels"].at(0)),
              R"({"levelNum":1,"score":0,"unlocked":true,"stars":[false,false,false],"regionId":1,"starsCount":0})");
    EXPECT_EQ(std::ranges::count(GlobalConfig::mapData().levels, true, &LevelRecord::unlocked), 1);
}

TEST_F(Profile, EveryKeySurvivesAKill) {
    // Energy 4 goes with a single refill date, one for the missing life. The date lies far ahead,
    // so no life comes back during the test and changes the values.
    auto profile = test::json(R"({
        "rateus": false, "firstLogin": true, "userHash": "abc", "energy": 4, "currentLevel": 17, "coins": 75,
        "initGameCenter": true, "refillDates": [4000000000000], "fbAuth": true,
        "friends": [{"id": "2", "name": "Asha", "picture": "https://p.example/2", "installed": true}],
        "userProfile": {"id": "1", "name": "Ravi"}, "userName": "Ravi", "userId": "1",
        "soundStatus": true, "musicStatus": true, "lastLaunchDate": 15, "noOfReceivedGifts": 2,
        "giftsSendFbids": ["2"], "asksSendFbids": ["3"],
        "leaderboards": {"4": [{"id": "2", "name": "Asha", "score": 900}]}, "notificationStatus": false,
        "completeLevel": 1, "usePowerUp": 2, "sendLives": 3, "sendInvite": 4, "receiveLives": 5, "makeCombo": 6,
        "skill-LongAcrossBanner": 0, "skill-LongBalloon": 1, "skill-ClownCostume": 2, "skill-Horn": 3,
        "skill-ovenMitt": 4, "skill-DestroyBalloon": 1, "booster_0": 0, "booster_1": 1, "booster_2": 2})");
    storeProfile(profile);
    launchToTitle();
    // Level number 3 sits at index 2, and the last field repeats the number of stars that are
    // true.
    const LevelRecord won{3, 4200, true, {true, true, false}, 1, 2};
    GlobalConfig::mapData().levels[2] = won;
    GlobalConfig::setPowerupObject(GlobalConfig::POWERUP_HORN, true);
    // Clearing first empties the store, so whatever is found after the restart was written from
    // memory by this one SAVE.
    send(EventList::CLEAR);
    send(EventList::SAVE);

    restartToTitle();
    const auto inMemory = ProfileFormat::write();
    // Goes by the keys of the test's profile, because the written one also holds the map data and
    // the power-ups, which are compared separately.
    for (const auto& [key, value] : profile.entries())
        EXPECT_EQ(toJson(inMemory[key]), toJson(value)) << key;
    EXPECT_EQ(GlobalConfig::mapData().levels[2], won);
    EXPECT_THAT(GlobalConfig::powerUpObject(), ElementsAre(false, false, false, true, false, false));
    // The profile holds "musicStatus": true and the music is silent, so true means switched off.
    EXPECT_FALSE(host().audio().isAudible("musicBg"));
}

TEST_F(Profile, StoredValuesOfTheWrongShapeCountAsMissing) {
    launchToTitle();
    // These values differ from those of a new player. A read that fell back to the defaults,
    // instead of leaving the memory alone, would therefore show up in the comparison.
    user().friends = {{.id = "2"}};
    user().asksSendFbids = {"3"};
    GlobalConfig::mapData().levels[1].unlocked = true;
    GlobalConfig::setCurrentLevelWOSave(1);
    const auto before = toJson(ProfileFormat::write());

    // Some of these are the right type but unusable: levels 80 and -1 are out of range, and a
    // leaderboard needs a number as its key and a list as its value.
    for (const auto* stored :
         {R"({"mapData": {"levels": [{"stars": []}]}})", R"({"mapData": null})", R"({"currentLevel": 80})",
          R"({"currentLevel": -1})", R"({"refillDates": 7})", R"({"refillDates": ["soon"]})", R"({"friends": "none"})",
          R"({"asksSendFbids": {}})", R"({"powerUpObject": []})", R"({"rateus": "no"})", R"({"userHash": 5})",
          R"({"leaderboards": {"x": [], "3": 1}})"}) {
        ProfileFormat::read(test::json(stored));
        EXPECT_EQ(toJson(ProfileFormat::write()), before) << stored;
    }
}

TEST_F(Profile, LoadingBringsOddValuesIntoShapeAndSendsNothing) {
    launchToTitle();
    user().friends = {{.id = "2"}};
    test::EventLog bus(GameEventDispatcher::instance(), {EventList::SAVE, EventList::ENERGY_CHANGED});

    // Unlike the shapes above, these values are accepted after being adjusted. A fraction, a text
    // or null in place of a whole number becomes 0, and null empties the friend list, whereas the
    // text "none" left it alone.
    ProfileFormat::read(
        test::json(R"({"coins": 12.5, "energy": 3, "sendLives": "4", "lastLaunchDate": null, "friends": null,
        "skill-Horn": 7, "booster_0": 9, "leaderboards": {"2": [{"id": "a", "score": 1}, {"id": "b", "score": 8}]}})"));

    EXPECT_EQ(user().coins(), 0);
    EXPECT_EQ(user().sendLives(), 0);
    EXPECT_EQ(GlobalConfig::lastLaunchDate(), 0);
    EXPECT_THAT(user().friends, IsEmpty());
    // Amounts above the limit are cut down, here 7 to 5 and 9 to 3.
    EXPECT_EQ(user().getPowerupAmountById("skill-Horn"), 5);
    EXPECT_EQ(user().getBoosterAmountById("booster_0"), 3);
    // Rows are sorted by score on loading, so "b" with 8 comes before "a" with 1.
    EXPECT_EQ(LeaderboardManager::instance().getLevelLeaderboards(2)->front().id, "b");
    // Two lives are missing after energy 3 is read, yet reading neither queues refills nor sends
    // ENERGY_CHANGED, as setting the energy in play would.
    EXPECT_THAT(user().refillManager().refillDates(), IsEmpty());
    EXPECT_THAT(bus.types(), IsEmpty());
}

TEST_F(Profile, ImpossibleNumbersAreLoggedAndLeaveAPlayableGameWithItsProgress) {
    launchToMap(3);
    const Value profile = ProfileFormat::write();
    for (const auto* key : {"energy", "skill-Horn", "booster_0"})
        profile.set(key, -5);
    profile.set("coins", std::numeric_limits<int>::max());
    // A Value is a handle, so edits made through it reach the profile that is stored below, even
    // though both are const.
    const Value levels = profile["mapData"]["levels"];
    levels.at(0).set("unlocked", false);
    levels.at(1).erase("levelNum");
    levels.at(2).set("regionId", 99);
    levels.at(3).set("score", -1);
    // A copy, taken while the data in memory is still intact, to compare with after the restart.
    const MapData progress = GlobalConfig::mapData();
    storeProfile(profile);

    restartToMap();

    // The four damaged fields are put right on loading: the first level is open again, and number,
    // region and score are back to what they were.
    EXPECT_EQ(GlobalConfig::mapData(), progress);
    // Negative amounts end at 0, and the coins are held to an upper limit far below the largest
    // int.
    EXPECT_EQ(user().energy(), 0);
    EXPECT_EQ(user().getPowerupAmountById("skill-Horn"), 0);
    EXPECT_EQ(user().getBoosterAmountById("booster_0"), 0);
    EXPECT_EQ(user().coins(), 100'000'000);
    EXPECT_TRUE(host().system().traced(R"(ERROR: The stored value of "energy" is damaged.)"));
    // Keys with good values are not mentioned in the log.
    EXPECT_FALSE(host().system().traced(R"("booster_1")"));
}

TEST_F(Profile, ASaveBeforeTheLoadLeavesTheStoredProfileAlone) {
    storeProfile(Value::map({{"coins", 7}}));
    launch();
    // Creates the save manager before the game has loaded the profile, so that there is someone to
    // hear the SAVE. If it wrote at this point, a new player's 100 coins would replace the stored
    // 7.
    SaveManager::instance();
    send(EventList::SAVE);

    game->waitForTitle();
    EXPECT_EQ(user().coins(), 7);
}

TEST_F(Profile, TheGamePlaysOnWhenTheStoreIsDamagedOrCannotBeWritten) {
    options.stores->write(SaveManager::APP_NAME, "{ half a prof");
    launchToTitle();
    // A new player's 100 coins less 25 make 75, which is the last amount to reach the store before
    // writing fails.
    user().setCoins(user().coins() - 25);
    // The unreadable text is set aside under a second name, so the new profile does not destroy
    // it.
    EXPECT_EQ(options.stores->read("zunMobile.damaged"), "{ half a prof");

    options.stores->setFailing(true);
    user().setCoins(50);
    EXPECT_EQ(user().coins(), 50);
    EXPECT_EQ(storedProfile()["coins"], Value(75));
}

TEST_F(Profile, ClearingMakesTheNextStartAFirstOne) {
    launchToTitle();
    user().setCoins(3);
    send(EventList::CLEAR);
    // Clearing touches the store but not the running game. The 3 coins must not be written back
    // before the restart.
    EXPECT_EQ(user().coins(), 3);

    restartToTitle();
    EXPECT_EQ(user().coins(), 100);
}

} // namespace
