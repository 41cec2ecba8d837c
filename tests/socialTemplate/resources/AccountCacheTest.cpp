/*
 * Checks what the account cache writes to the device's store, when it does so, and what a later
 * launch finds there. The fixture keeps the installation apart from the running host, so launch()
 * can be called again to act as a restart on the same store. Tests buy items or call the cache,
 * let the time for saving pass, and read the stored text directly.
 */
#include "socialTemplate/resources/AccountCache.h"

#include "../FrameworkTest.h"
#include "platform/core/Json.h"

using namespace platform;
using namespace socialTemplate;
using testing::HasSubstr;
using testing::Not;

namespace {

class Account : public testing::Test {
protected:
    void launch() {
        // The old host has to be gone before the new one is built; the assignment alone would
        // construct the second while the first still exists.
        device.reset();
        device = std::make_unique<host::HeadlessHost>(installation);
        test::startFramework(*device, R"([
            {"typeId": "cap", "behavior_list": {"Collectible": true, "Purchase": {}}},
            {"typeId": "pad", "behavior_list": {"Collectible": true, "Purchase": {},
                "Quest": {"stateMachine": {"initialState": "active", "states": {"active": {}}}}}}])");
    }

    static void buy(std::string_view typeId) {
        ResourceManager& bank = ResourceManager::instance();
        bank.buyItemsWithDescription(*bank.getResourceDescriptionByTypeId(typeId));
    }

    // An account that was never written reads as an empty object, so snapshot() can still parse it
    // and yields null.
    std::string storedText() const { return installation.stores->read("Qyx_Account").value_or("{}"); }
    // The key is spelled this way in the stored data, so correcting it here would find nothing.
    Value snapshot() const { return test::json(storedText())["ACCUONT_DATA"]; }

    host::HeadlessOptions installation;
    std::unique_ptr<host::HeadlessHost> device;
};

TEST_F(Account, IsSavedWithinASecondOnTheFirstLaunchOnly) {
    launch();
    EXPECT_TRUE(AccountCache::instance().isNewUser());
    device->advance(1);
    // The store already says false while the running launch still counts as new; the flag takes
    // effect at the next launch.
    EXPECT_EQ(storedText(), R"({"NEW_USER":"false"})");

    buy("cap");
    buy("pad");
    device->advance(1);
    EXPECT_EQ(toJson(snapshot()["resources"]["cap"]), R"({"uid":null,"value":1,"typeId":"cap"})");
    EXPECT_EQ(snapshot()["resources"]["pad"]["value"], 1);
    EXPECT_EQ(snapshot()["stateMachines"]["pad_Quest"]["currentStateName"], "active");

    const std::string afterFirstLaunch = storedText();
    launch();
    // On a later launch a purchase leaves the stored text as it was, even after two seconds.
    buy("cap");
    device->advance(2);
    EXPECT_FALSE(AccountCache::instance().isNewUser());
    EXPECT_EQ(storedText(), afterFirstLaunch);
}

TEST_F(Account, ADeletedPlayerStaysDeletedAndIsNewAgain) {
    launch();
    buy("cap");
    AccountCache::instance().setSpellOneClickCast(true);
    EXPECT_TRUE(AccountCache::instance().spellOneClickCast());

    // A purchase right before the deletion would be due for saving within a second, and that save
    // must not bring the player back.
    buy("cap");
    AccountCache::instance().deletePlayer();
    device->advance(2);
    EXPECT_TRUE(snapshot().isNull());
    launch();
    EXPECT_TRUE(AccountCache::instance().isNewUser());
    EXPECT_FALSE(AccountCache::instance().spellOneClickCast());
}

TEST_F(Account, AStoreThatCannotBeWrittenDoesNotEndTheLaunch) {
    // Set before the launch, because the new-user flag is written during start-up.
    installation.stores->setFailing(true);
    launch();
    EXPECT_TRUE(device->system().traced("Can't save NEW_USER of the account."));

    installation.stores->setFailing(false);
    // The failure is not final: once the store works again, the same launch saves its next
    // purchase.
    buy("cap");
    device->advance(1);
    EXPECT_EQ(snapshot()["resources"]["cap"]["value"], 1);
}

TEST_F(Account, ThePasswordReachesNeitherTheStoreNorTheLog) {
    launch();
    AccountCache& cache = AccountCache::instance();
    EXPECT_FALSE(cache.userLogin() || cache.userPass());
    cache.saveLoginAndPass("opener", "googly");

    EXPECT_EQ(cache.userLogin(), "opener");
    EXPECT_EQ(cache.userPass(), "googly");
    EXPECT_THAT(storedText(), Not(HasSubstr("googly")));
    EXPECT_FALSE(device->system().traced("googly"));
}

} // namespace
