/*
 * Covers the popup that opens before a level: which booster slots are unlocked, what choosing a
 * booster costs, and where the player ends up when boosters or lives run out. The tests set the
 * profile's stock, coins or lives after the launch and before the level is chosen, and afterwards
 * compare the popup, the active boosters and the stored counts. Choosing only marks a booster; the
 * stock changes when play begins.
 */
#include "support/GameTest.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"

#include <fmt/format.h>

using namespace zun;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class StartPopup : public test::GameTest {
protected:
};

TEST_F(StartPopup, BoosterSlotsOpenAsTheLevelsGoOn) {
    // Pairs of level and open slots. Level 16 still has one, while 17 opens the second and 27 the
    // third.
    for (const auto& [levelNum, openSlots] : {std::pair{1, 1}, {16, 1}, {17, 2}, {27, 3}}) {
        launchToMap(levelNum - 1);
        const auto start = game->chooseLevel(levelNum);
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(fmt::format("level {}, slot {}", levelNum, slot));
            EXPECT_EQ(start.canTap(fmt::format("booster_{}", slot)), slot < openSlots);
            // A slot shows its lock exactly when it cannot be tapped.
            EXPECT_EQ(start.sees(fmt::format("boosterLock_{}", slot)), slot >= openSlots);
        }
    }
}

TEST_F(StartPopup, ClosingSpendsNothingAndPlaySpendsWhatIsChosen) {
    launchToMap(26);
    game->chooseLevel(27).tap("booster_0");
    EXPECT_TRUE(player().sees("boosterActive_0/checkMark"));
    // The label already shows 2 of the 3 while the booster is chosen, but closing leaves the stock
    // at 3.
    EXPECT_EQ(player().textOf("boosterActive_0/numTextField"), "2");
    answer("startPopup", "closeButton");
    EXPECT_EQ(user().getBoosterAmountById("booster_0"), 3);
    EXPECT_THAT(GlobalConfig::activeBoosters(), IsEmpty());

    const auto start = game->chooseLevel(27);
    // The two taps on booster_1 cancel each other, so its stock stays at 3. The active boosters
    // come out in slot order, although booster_2 was tapped first.
    for (const auto booster : {"booster_2", "booster_1", "booster_0", "booster_1"})
        start.tap(booster);
    start.tap("okButton");

    EXPECT_THAT(GlobalConfig::activeBoosters(), ElementsAre("feedA", "feedC"));
    EXPECT_EQ(storedProfile()["booster_0"], 2);
    EXPECT_EQ(storedProfile()["booster_1"], 3);
    EXPECT_EQ(storedProfile()["booster_2"], 2);
}

TEST_F(StartPopup, AnEmptyBoosterIsBoughtWithTheLastCoinsAndTheStartPopupReturns) {
    launchToMap(16);
    user().setBoosterAmountById("booster_1", 0);
    // Exactly the price of the pack, so the purchase must succeed and leave zero coins.
    user().setCoins(25);
    game->chooseLevel(17).tap("booster_1");
    EXPECT_EQ(popup("buyPowerUpPopup").textOf("text"), "Are you sure you want to buy +5 moves x3 for 25 coins?");
    answer("buyPowerUpPopup", "buyMoves");

    EXPECT_EQ(popup("startPopup").textOf("headText"), "Level 17");
    EXPECT_EQ(player().textOf("boosterActive_1/numTextField"), "3");
    EXPECT_EQ(player().textOf("coinButton"), "0");
    EXPECT_EQ(storedProfile()["booster_1"], 3);
}

TEST_F(StartPopup, DecliningToBuyABoosterEndsOnTheMap) {
    launchToMap();
    user().setBoosterAmountById("booster_0", 0);
    game->chooseLevel(1).tap("booster_0");
    EXPECT_TRUE(popup("buyPowerUpPopup").sees("Clown-Costume_big"));
    // Backing out of the purchase does not bring the start popup back, unlike buying.
    pressBack();

    EXPECT_EQ(frontPopup(), "");
    EXPECT_EQ(storedProfile()["coins"], 100);
    EXPECT_EQ(storedProfile()["booster_0"], 0);
}

TEST_F(StartPopup, WithoutALifePlayLeadsToTheLivesPopupAndSpendsNothing) {
    launchToMap();
    // The launch leaves the player with lives, so they are taken away before the popup opens.
    user().setEnergy(0);
    game->chooseLevel(1).tap("booster_0");
    answer("startPopup", "okButton");

    EXPECT_EQ(frontPopup(), "askForLives");
    // The game has not left the map, and the booster chosen before play was tapped is neither
    // spent nor active.
    EXPECT_TRUE(player().sees("mapScene"));
    EXPECT_EQ(user().getBoosterAmountById("booster_0"), 3);
    EXPECT_THAT(GlobalConfig::activeBoosters(), IsEmpty());
}

} // namespace
