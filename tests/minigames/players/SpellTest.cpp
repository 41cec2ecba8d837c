/*
 * Taps power-ups in the bar of a running level and reads back what a player would see: stock
 * number, grey slots, tooltip and popups. A first tap takes one from stock, a second gives it
 * back, and a tap on an empty stock opens an offer that may lead to the coin shop and back. Each
 * step is checked against the user model or the stored profile, so the display and the saved state
 * must agree. The charging tests use the same fixture but call the spell directly, without the
 * bar.
 */
#include "minigames/players/Spell.h"

#include "minigames/events/GameplayEvent.h"
#include "support/PowerUpTest.h"
#include "zun/config/PopupNames.h"
#include "zun/event/EventList.h"

#include <fmt/format.h>

using namespace minigames;
using namespace platform;
using namespace zun;

namespace test {

class PowerUpBar : public PowerUpTest {
protected:
    void SetUp() override { start({.board = quietBoard()}); }

    std::string waveStockShown() { return player().textOf("powerup_0/numTextField"); }
    // Lets 0.3 seconds pass before it looks, so a tooltip has time to come or go. Calling it
    // therefore moves the game on.
    bool tooltipShows(std::string_view powerUp) {
        host().advance(0.3);
        return player().sees(fmt::format("tooltip_{}", powerUp));
    }

    /// A `g` for each grey slot, from the left.
    std::string greySlots() {
        std::string marks;
        for (int slot = 0; slot < 6; ++slot)
            marks += player().get(fmt::format("powerup_{}", slot))->filter() ? 'g' : '.';
        return marks;
    }

    // Empties the stock before the tap, so that the tap meets zero and brings up the offer. The
    // coins are set first because they decide how a purchase ends.
    void tapEmptyWave(int coins) {
        user().setPowerupAmountById(WAVE, 0);
        user().setCoins(coins);
        player().tap(WAVE);
    }
};

TEST_F(PowerUpBar, ATapTakesOneAndGreysTheOthersAndASecondGivesItBack) {
    player().tap(WAVE);
    EXPECT_EQ(waveStockShown(), "4");
    EXPECT_EQ(greySlots(), ".ggggg");
    EXPECT_FALSE(player().canTap(HORN));
    EXPECT_TRUE(tooltipShows(WAVE));

    player().tap(WAVE);
    EXPECT_EQ(waveStockShown(), "5");
    EXPECT_EQ(greySlots(), "......");
    EXPECT_FALSE(tooltipShows(WAVE));
    EXPECT_FALSE(GlobalConfig::getPowerupObject(WAVE));
    EXPECT_EQ(user().usePowerUp(), 2);
    // An ordinary swap must work again once the power-up is back in the bar.
    level->play({2, 5}, {2, 6});
}

TEST_F(PowerUpBar, TheStockIsSavedAtTheTap) {
    player().tap(CLOWN);
    // The level is torn down before any cell is picked. The 4 found after the restart therefore
    // comes from the tap, not from a use.
    level.reset();
    restartToTitle();
    EXPECT_EQ(stock(CLOWN), 4);
}

TEST_F(PowerUpBar, ThePickGivesTheBarBackAndTheFirstUseEndsTheTooltip) {
    player().tap(WAVE);
    level->tap({0, 0});
    EXPECT_EQ(greySlots(), "......");

    // The slots are no longer grey, yet the wave is still running, so this tap takes nothing and
    // the stock stays at 5.
    player().tap(HORN);
    EXPECT_EQ(stock(HORN), 5) << "the board is busy";
    EXPECT_EQ(user().usePowerUp(), 2);

    level->waitUntilSettled();
    player().tap(WAVE);
    EXPECT_EQ(waveStockShown(), "3");
    EXPECT_FALSE(tooltipShows(WAVE));
}

TEST_F(PowerUpBar, TakenOnALockedBoardItWaitsToBePutBack) {
    minigame().lockGameplay();
    player().tap(WAVE);
    // On a locked board the stock falls as usual, but no picker opens, which leaves the second tap
    // free to undo the first.
    EXPECT_EQ(stock(WAVE), 4);
    EXPECT_FALSE(pickerIsOpen());

    player().tap(WAVE);
    EXPECT_EQ(stock(WAVE), 5);
}

TEST_F(PowerUpBar, AnEmptyStockIsRefilledForCoins) {
    tapEmptyWave(30);
    answer(PopupNames::BUY_POWER_UP_POPUP, "closeButton");
    EXPECT_EQ(stock(WAVE), 0);

    // Closing the offer changed nothing, so the same tap brings it up again. This time 25 of the
    // 30 coins go and 5 remain. Buying does not open the picker, as that takes another tap.
    player().tap(WAVE);
    answer(PopupNames::BUY_POWER_UP_POPUP, "buyMoves");
    EXPECT_EQ(stock(WAVE), 5);
    EXPECT_EQ(waveStockShown(), "5");
    EXPECT_EQ(storedProfile()["coins"], 5);
    EXPECT_FALSE(pickerIsOpen());
}

TEST_F(PowerUpBar, TheOfferComesBackOnceAfterTheCoinShop) {
    // One coin short of the price of 25, so the purchase leads to the coin shop instead of a
    // refill.
    tapEmptyWave(24);
    answer(PopupNames::BUY_POWER_UP_POPUP, "buyMoves");
    EXPECT_EQ(stock(WAVE), 0);
    user().setCoins(25);
    answer(PopupNames::BUY_COINS_POPUP, "closeButton");
    answer(PopupNames::BUY_POWER_UP_POPUP, "buyMoves");
    EXPECT_EQ(stock(WAVE), 5);

    // The offer has already returned once, so a further popup event must not bring it up again.
    bus().dispatch(EventList::SHOW_NO_MOVES_POPUP);
    EXPECT_EQ(frontPopup(), "");
}

TEST_F(PowerUpBar, ACleanedButtonHearsNeitherItsOfferNorTheShop) {
    const auto wave = currentPlayer().spells()[0];
    tapEmptyWave(25);
    // Cleaned while its offer is open, the button no longer takes the refill, although 25 coins
    // would pay for it.
    wave->clean();
    answer(PopupNames::BUY_POWER_UP_POPUP, "buyMoves");
    EXPECT_EQ(stock(WAVE), 0);

    const auto carpet = currentPlayer().spells()[1];
    user().setPowerupAmountById(CARPET, 0);
    player().tap(CARPET);
    answer(PopupNames::BUY_POWER_UP_POPUP, "buyMoves");
    // This button is cleaned one stage later, with the coin shop open, so closing the shop brings
    // no offer back.
    carpet->clean();
    answer(PopupNames::BUY_COINS_POPUP, "closeButton");
    EXPECT_EQ(frontPopup(), "");
}

using SpellCharge = PowerUpBar;

TEST_F(SpellCharge, AQueuedSpellIsCastAndDrainedWhenItsMetersAreFull) {
    Spell& horn = *currentPlayer().getSpellByTypeId(HORN);
    // A second meter shows that one full meter is not enough. Half of its 10 comes from the forced
    // charge, and the last 5 completes it and sets off the queued cast.
    horn.mana().emplace_back("blue", 10);
    horn.queueCast();
    horn.forceCharge(0.5);
    horn.charge("red", 60);
    EXPECT_FALSE(horn.needsManaType("red"));
    EXPECT_TRUE(horn.needsManaType("blue"));
    EXPECT_FALSE(pickerIsOpen());

    horn.charge("blue", 5);
    EXPECT_TRUE(pickerIsOpen());
    EXPECT_FALSE(horn.castingQueued());
    EXPECT_EQ(horn.mana()[0].currentValue(), 0);
}

TEST_F(SpellCharge, OnlineEachSideChargesOnlyItsOwnSpells) {
    minigame().playerManager().setMultiplayer();
    const EventLog reports(minigame(), {GameplayEvent::CHARGE_SPELL});
    Spell& horn = *currentPlayer().getSpellByTypeId(HORN);
    horn.charge("red", 7);
    EXPECT_EQ(reports.lastData(GameplayEvent::CHARGE_SPELL)["manaValue"], 7);

    // With the player no longer user controlled, the plain charge of 50 is dropped. The charge of
    // 3 passed with true is taken, giving 7 + 3 = 10, but sends no report, so the log still holds
    // one event.
    currentPlayer().userControlled = false;
    horn.charge("red", 50);
    horn.charge("red", 3, true);
    EXPECT_EQ(horn.mana()[0].currentValue(), 10);
    EXPECT_EQ(reports.types().size(), 1);
}

} // namespace test
