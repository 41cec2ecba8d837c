/*
 * Checks how progress is copied to the backend, offered to an installation that did not write it,
 * and restored or refused. A start with a connected profile looks for a copy and holds back the
 * title until the answer is in; accepting the offered popup merges the copy into the local store,
 * and declining writes the local state over it. The tests plant copies of their own through the
 * backend service and then read the local store, the recorded calls and the counters on the map.
 */
#include "platform/core/Json.h"
#include "platform/services/Backend.h"
#include "support/Known.h"
#include "support/SocialTest.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/manager/BackButtonManager.h"
#include "zun/manager/SaveManager.h"
#include "zun/manager/remote/ApiCallbacks.h"

using namespace platform;
using namespace zun;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BackendProgress : public test::SocialTest {
protected:
    // The step lets calls under way finish first. The new store medium makes the device forget its
    // progress, while the rest of the options, and with them the sandbox's backend, stay in use.
    void switchToSecondInstallation() {
        host().step();
        options.stores = std::make_shared<host::MemoryStoreMedium>();
        options.sandbox.installation = "second";
        options.seed += 1;
    }

    // Insertion finishes with the next step, so a copy is there to be found once this returns.
    void putOnBackend(std::string_view document) {
        Singletons::require<Backend>().insertDocument({"userProgress", "progress_100"}, document,
                                                      create<ApiCallback>());
        host().step();
    }

    // Needs at least one recorded insertion: after forgetCalls() there is nothing to take the last
    // of.
    Value lastCopy() { return test::json(script().arguments("backend.insert", "json").back()); }
    static std::string scene() { return BackButtonManager::instance().currentSceneName; }
};

TEST_F(BackendProgress, ASecondInstallationTakesUpTheLastCopyAndKeepsItsOwnSettings) {
    launchConnected();
    win(1, 1500, 2).tap("closeButton");
    user().setCoins(640);
    user().setEnergy(4);
    user().setEnergy(3);
    // The first installation mutes its sound and the second its music. The copy must not carry the
    // first setting over, nor wipe out the second.
    user().setSoundMuteStatus(true);
    win(2, 1700, 3);
    const std::string firstHash = GlobalConfig::userHash();

    switchToSecondInstallation();
    launchAndTapConnect();
    user().setMusicMuteStatus(true);
    answerSheet("confirm");
    answer("progressPopup", "okButton");
    finishConnecting();

    EXPECT_EQ(scene(), "mapScene");
    EXPECT_EQ(counter("coinButton"), "640");
    EXPECT_EQ(counter("heardButton"), "4");
    const auto stored = storedProfile();
    EXPECT_EQ(stored["refillDates"].size(), 1u);
    EXPECT_EQ(stored["completeLevel"], Value(2));
    // A win's copy is made before its result is entered on the map.
    EXPECT_EQ(stored["mapData"]["levels"].at(0)["score"], Value(1500));
    // The second level counts as complete while its score is still 0, for the reason given above.
    EXPECT_EQ(stored["mapData"]["levels"].at(1)["score"], Value(0));
    EXPECT_EQ(stored["soundStatus"], Value(false));
    EXPECT_EQ(stored["musicStatus"], Value(true));
    EXPECT_EQ(stored["fbAuth"], Value(true));
    EXPECT_NE(stored["userHash"], Value(firstHash));
    // The second installation has already uploaded a copy under its own hash.
    EXPECT_EQ(lastCopy()["userHash"], stored["userHash"]);
    // The level can be chosen although its result was missing from the copy.
    game->chooseLevel(2);
}

TEST_F(BackendProgress, DecliningOverwritesTheBackendAndEndsTheOffers) {
    launchConnected();
    // A hash other than this installation's marks the copy as someone else's, which brings up the
    // offer.
    putOnBackend(R"({"coins": 9000, "userHash": "elsewhere"})");

    restartToTitle();
    answer("progressPopup", "closeButton");
    // The local 100 coins have replaced the 9000, so the next start finds its own copy and offers
    // nothing.
    EXPECT_EQ(lastCopy()["coins"], Value(100));

    host().step();
    restartToTitle();
    EXPECT_EQ(frontPopup(), "");
    EXPECT_EQ(user().coins(), 100);
}

TEST_F(BackendProgress, ACopyIsTheStoreLessTheDevicesKeysAndEverySecondOneClearsTheRest) {
    launchConnected();
    script().forgetCalls();
    SaveManager::instance().saveTraceData("kept");
    // These 7 coins are not saved: both the store and the copy still say 100 below.
    user().setCoinsFromConfig(7);

    for (int save = 0; save < 3; ++save)
        SaveManager::instance().saveDataOnBackend();

    // Of three saves, the second clears the collection before it inserts.
    EXPECT_THAT(script().callNames("backend."),
                ElementsAre("backend.insert", "backend.deleteAll", "backend.insert", "backend.insert"));
    EXPECT_EQ(script().arguments("backend.deleteAll", "collection").at(0), "progress_100");
    const auto expected = storedProfile();
    // What is left after removing these keys must equal the copy exactly, so a new key in the
    // store is copied unless it is listed here.
    for (const auto* key : {"userProfile", "friends", "leaderboards", "giftsSendFbids", "lastLaunchDate",
                            "asksSendFbids", "fbAuth", "initGameCenter", "firstLogin", "soundStatus", "musicStatus"})
        expected.erase(key);
    EXPECT_EQ(toJson(lastCopy()), toJson(expected));
    EXPECT_EQ(lastCopy()["coins"], Value(100));

    // Without the login, saving makes no call to the backend.
    user().fbAuthenticated = false;
    script().forgetCalls();
    SaveManager::instance().saveDataOnBackend();
    EXPECT_THAT(script().callNames("backend."), IsEmpty());
}

TEST_F(BackendProgress, AMisshapenCopyRestoresOnlyItsSoundPartsAndNeverEmptiesTheStore) {
    launchConnected();
    win(1, 1500, 2);
    // Of these entries the coins are usable. The others have a wrong shape, like levels that are
    // numbers, or a value out of range, like level 4000, or belong to the device, like fbAuth and
    // the profile.
    putOnBackend(R"({"coins": 555, "mapData": {"levels": [1, 2]}, "currentLevel": 4000, "refillDates": "soon",
                     "skill-Horn": 99, "fbAuth": false, "musicStatus": true, "userProfile": {"id": "666"}})");
    restartToTitle();

    popup("progressPopup").tap("okButton");
    // The game may be killed in any frame.
    for (int frame = 0; frame < 90; ++frame) {
        host().step();
        // Checked frame by frame, since a store that is emptied and then refilled would look right
        // at the end.
        ASSERT_EQ(storedProfile()["mapData"]["levels"].at(0)["score"], Value(1500));
    }

    const auto stored = storedProfile();
    EXPECT_EQ(stored["coins"], Value(555));
    // The 99 is not taken over; the skill stands at 5.
    EXPECT_EQ(stored["skill-Horn"], Value(5));
    EXPECT_EQ(stored["currentLevel"], Value(0));
    EXPECT_TRUE(stored["refillDates"].isList());
    EXPECT_EQ(stored["fbAuth"], Value(true));
    EXPECT_EQ(stored["musicStatus"], Value(false));
    EXPECT_EQ(stored["userProfile"]["id"], Value("100"));

    EXPECT_EQ(scene(), "initScene");
    game->enterMap();
    EXPECT_EQ(counter("coinButton"), "555");
}

TEST_F(BackendProgress, AnOfferAcceptedInALevelLeadsBackToTheMap) {
    launchConnected();
    game->playLevel(1);
    putOnBackend(R"({"coins": 555})");

    // The offer is asked for by hand in the middle of a level. Choosing a level afterwards works
    // from the map, which shows that accepting led there.
    SaveManager::instance().loadDataFromBackend([] {});
    answer("progressPopup", "okButton");

    game->chooseLevel(1);
    EXPECT_EQ(counter("coinButton"), "555");
}

TEST_F(BackendProgress, TheTitleWaitsForTheCheckHoweverItEnds) {
    // "no copy" has to come first, because the later cases leave documents on the backend.
    const std::pair<std::string_view, std::function<void()>> endings[] = {
        {"no copy", [] {}},
        {"failure", [this] { script().failNext("backend.find"); }},
        {"not JSON", [this] { putOnBackend("<html>"); }},
        {"not an object", [this] { putOnBackend("[1]"); }},
    };
    launchConnected();
    for (const auto& [name, arrange] : endings) {
        SCOPED_TRACE(name);
        arrange();
        // The answer takes five seconds. After four there must be neither a scene nor a request
        // for friends, which waits for the check to end.
        script().delayNext("backend.find", 5);
        script().forgetCalls();

        game->restart();
        host().advance(4);
        EXPECT_EQ(scene(), "");
        EXPECT_THAT(script().calls("backend.friends"), IsEmpty());

        game->waitForTitle();
        EXPECT_EQ(frontPopup(), "");
        EXPECT_EQ(script().calls("backend.friends").size(), 1u);
    }
}

TEST_F(BackendProgress, TheTitleDoesNotWaitWithoutAProfileOrANetwork) {
    launchConnected();
    const auto connected = storedProfile();
    // A Value shares its contents, so without the copy, clearing the profile would also change the
    // connected state that is stored again below.
    const auto profile = connected.shallowCopy();
    profile.set("userProfile", nullptr);
    storeProfile(profile);
    script().forgetCalls();

    restartToTitle();
    EXPECT_THAT(script().callNames("backend."), IsEmpty());

    storeProfile(connected);
    options.online = false;
    script().forgetCalls();
    launchToTitle();
    EXPECT_THAT(script().callNames("backend."), IsEmpty());
}

} // namespace
