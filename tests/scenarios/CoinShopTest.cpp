/*
 * Follows coin purchases from the shop popup through the payment sheet to the credited balance, on
 * the Google, Apple and Amazon stores and on a desktop without one. The sandbox plays the store:
 * its script makes the next call fail, wait or succeed unasked, and its sheet takes the player's
 * answer. A purchase has two parts, paying for a pack and then consuming it, and coins are
 * credited after the second, so many tests break the chain between them. Outcomes are read from
 * status popups, the stored profile and the calls recorded for analytics and attribution.
 */
#include "host/sandbox/SandboxBilling.h"
#include "platform/core/Json.h"
#include "platform/ui/PopUpManager.h"
#include "support/EventLog.h"
#include "support/LevelTest.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/payments/PaymentsController.h"
#include "zun/view/popup/CoinSlot.h"

using namespace platform;
using namespace zun;
using enum host::DeviceKind;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr std::string_view STATUS = "transactionStatusPopup";
constexpr std::string_view PURCHASE = "store.purchase";
const std::string PREFIX = "example.zun.cricket.";

class CoinShop : public test::LevelTest {
protected:
    host::Driver openShop() {
        player().tap("coinButton");
        return popup("buyCoins");
    }

    // Rows are named by product id, in which iOS has an extra "ios." before the pack's name.
    host::Driver row(std::string_view pack) {
        return popup("buyCoins").inside(PREFIX + (options.device == Ios ? "ios." : "") + std::string(pack));
    }

    void choose(std::string_view pack) { row(pack).tap("buyButton"); }

    void buy(std::string_view pack) {
        openShop();
        choose(pack);
    }

    /// Steps until that status is in front.
    void waitForStatus(std::string_view message) {
        player().waitUntil([&] { return popup(STATUS).textOf("desText") == message; }, message);
    }

    /// Has the player already paid for these packs when the game first starts.
    static host::HeadlessGame::Preparation owing(std::vector<std::string> packs) {
        return [packs](host::HeadlessHost&) {
            for (const auto& pack : packs)
                dynamic_cast<host::SandboxGoogleBilling&>(Singletons::require<GoogleBilling>()).grant(PREFIX + pack);
        };
    }

    // Four seconds give a late status or sheet time to turn up before the screen is checked.
    void expectNoPopupAfterAWhile() {
        host().advance(4);
        EXPECT_EQ(frontPopup(), "");
        EXPECT_FALSE(player().sees("sandboxSheet"));
    }
};

TEST_F(CoinShop, APackIsPaidOnTheSheetCreditedAndReported) {
    const struct {
        host::DeviceKind device;
        std::vector<std::string> currencies;
        std::string revenue;
        std::string localStore;
    } cases[] = {
        {Android, {"USD"}, "9.99", ""},
        {Ios, {"USD"}, "9.99", "myPurchases"},
        {Kindle, {}, "$9.99", "amazonPurchases"},
    };
    for (const auto& [device, currencies, revenue, localStore] : cases) {
        SCOPED_TRACE(localStore);
        options = {.device = device};
        launchToMap();
        buy("medium");
        // Google and Apple first show a connection status, and payment is not asked for until
        // then. Kindle goes straight to the sheet.
        if (device != Kindle) {
            EXPECT_THAT(script().calls(PURCHASE), IsEmpty());
            waitForStatus("shop connection...");
        }
        EXPECT_THAT(sheet().textOf("message"), HasSubstr("No money is charged"));
        EXPECT_EQ(user().coins(), 100);
        answerSheet("confirm");

        if (device == Kindle)
            EXPECT_EQ(frontPopup(), "");
        else
            waitForStatus("Successful purchase!");
        // The pack holds 250 and the player had 100. The analytics event below carries the new
        // balance, 350, not the size of the pack.
        EXPECT_EQ(storedProfile()["coins"], 350);
        EXPECT_EQ(counter("coinButton"), "350");
        EXPECT_EQ(toJson(script().calls("analytics.log").back()),
                  R"({"event":"Add_Coin","parameters":{"eventParam":"350"}})");
        EXPECT_EQ(script().arguments("attribution.setCurrency", "code"), currencies);
        // Kindle hands over the price as displayed, with its sign, and sets no currency.
        EXPECT_THAT(script().arguments("attribution.event", "revenue"), ElementsAre(revenue));
        if (!localStore.empty()) {
            // An empty inventory shows that the pack was consumed and is not kept for another
            // credit.
            EXPECT_EQ(options.stores->read(localStore), R"({"inventory":{}})");
        }
        expectNoPopupAfterAWhile();
    }
}

TEST_F(CoinShop, EachStoreSaysInItsOwnWordsWhyNothingWasBought) {
    using Script = host::Script;
    constexpr std::string_view NO_ACCOUNT = "Please add google acoount to make IAP and restart your application!";
    constexpr std::string_view NO_SHOP = "Shop is not avaliable on this device!";
    const struct {
        host::DeviceKind device;
        std::function<void(Script&)> mishap;
        std::string_view message;
        double seconds;
    } cases[] = {
        {Android, [](Script& s) { s.cancelNext(PURCHASE); }, "Canceled purchase", 3},
        {Android, [](Script& s) { s.failNext(PURCHASE); }, "Failure purchasing!", 3},
        {Android, [](Script& s) { s.failNext("store.start"); }, NO_ACCOUNT, 3},
        {Android, [](Script& s) { s.withhold("store.supported"); }, NO_ACCOUNT, 3},
        {Ios, [](Script& s) { s.cancelNext(PURCHASE); }, "Cancelled purchase", 2},
        {Ios, [](Script& s) { s.failNext(PURCHASE); }, "Connection error. Check Internet connection.", 2},
        {Ios, [](Script& s) { s.failNext(PURCHASE, host::SandboxAppStore::AWAITS_APPROVAL); }, "Deferred purchase", 2},
        {Ios, [](Script& s) { s.withhold("store.available"); }, NO_SHOP, 4},
        {Ios, [](Script& s) { s.withhold("store.supported"); }, NO_SHOP, 4},
    };
    for (const auto& [device, mishap, message, seconds] : cases) {
        SCOPED_TRACE(message);
        options = {.device = device};
        // Arranged after the options are replaced and before the launch, so that it also covers
        // what the store is asked while starting.
        mishap(script());
        storeProfile(Value::map({{"firstLogin", true}}));
        launchToMap();
        buy("tiny");
        waitForStatus(message);

        // The popup was made two slides ago: that of "shop connection..." going, and its own coming.
        pressBack();
        // Back does not dismiss the status. Its time has been running since before it slid in: one
        // that lasts 3 seconds is still there 2 seconds from here and gone after 2.4.
        host().advance(seconds - 1);
        EXPECT_TRUE(PopUpManager::getCurrentPopup());
        host().advance(0.4);
        EXPECT_FALSE(PopUpManager::getCurrentPopup());
        EXPECT_EQ(user().coins(), 100);
        EXPECT_THAT(script().calls("attribution.event"), IsEmpty());
    }
}

TEST_F(CoinShop, TheOfferOfMovesReturnsHoweverTheTripEnds) {
    // Each ending finishes the trip to the shop in its own way; the loop below then expects the
    // same return to the offer of moves.
    const auto confirm = [this] { answerSheet("confirm"); };
    const auto escape = [this] {
        // Waits for the sheet to appear, so that Back closes the sheet and not the popup before
        // it.
        sheet();
        pressBack();
    };
    const auto networkError = [this] {
        answer("networkError", "okButton");
        EXPECT_THAT(script().calls(PURCHASE), IsEmpty());
    };
    const auto noStore = [this] {
        EXPECT_EQ(popup("errorPopup").textOf("desText"), "shop error, payments not init");
        answer("errorPopup", "okButton");
    };
    const struct {
        host::DeviceKind device;
        bool online;
        std::function<void()> ending;
        int coins;
    } cases[] = {
        {Android, true, confirm, 250}, {Android, true, escape, 0},  {Android, false, networkError, 0},
        {Ios, true, confirm, 250},     {Ios, true, escape, 0},      {Kindle, true, confirm, 250},
        {Kindle, true, escape, 0},     {Desktop, true, noStore, 0},
    };
    for (const auto& trip : cases) {
        SCOPED_TRACE(&trip - cases);
        options = {.device = trip.device, .online = trip.online};
        start({.board = {"rgryb", "brbgo", "gbopy", "ypgog", "opygb"}, .moves = 1});
        user().setCoins(0);
        // Read as column and row, this swaps the second row's red with the green in the row before
        // it: "rgryb" becomes "rrryb". The level's single move is then spent and the offer
        // appears.
        level->play({1, 1}, {1, 0});
        // With no coins the offer leads to the shop. Closing the shop brings the offer back, and
        // accepting it again opens the shop for the purchase under test.
        answer("buyMovesPopup", "buyMoves");
        answer("buyCoins", "closeButton");
        answer("buyMovesPopup", "buyMoves");

        // The log starts after that first return, so the event it counts comes from the purchase.
        const test::EventLog returns(GameEventDispatcher::instance(), {EventList::SHOW_NO_MOVES_POPUP});
        choose("medium");
        EXPECT_THAT(returns.types(), IsEmpty());
        trip.ending();
        popup("buyMovesPopup");
        // One event exactly: a second would open the offer twice.
        EXPECT_EQ(returns.types().size(), 1U);
        EXPECT_EQ(user().coins(), trip.coins);
    }
}

TEST_F(CoinShop, APackThatWasPaidJustBeforeAKillIsCreditedOnceAtTheNextStart) {
    launchToMap();
    // Holding back the consumption for a minute leaves the pack paid but not credited when the
    // game is restarted.
    script().delayNext("store.consume", 60);
    buy("medium");
    answerSheet("confirm");
    host().advance(5);
    EXPECT_EQ(storedProfile()["coins"], 100);

    restartToTitle();
    waitForStatus("Successful purchase!");
    EXPECT_EQ(storedProfile()["coins"], 350);

    // A further start must not credit the pack again, so the balance stays at 350.
    restartToMap();
    openShop();
    EXPECT_EQ(storedProfile()["coins"], 350);
}

TEST_F(CoinShop, SeveralOwedPacksAreAllCreditedAndLeaveNoPopupStuck) {
    launchToTitle(owing({"tiny", "pack", "unheardOf", "big"}));
    waitForStatus("Successful purchase!");
    expectNoPopupAfterAWhile();

    // tiny gives 22, pack 100 and big 530. The unknown id gives nothing and does not stop the
    // packs after it.
    EXPECT_EQ(storedProfile()["coins"], 100 + 22 + 100 + 0 + 530);
    // Three packs are credited, but two revenues are reported.
    EXPECT_THAT(script().arguments("attribution.event", "revenue"), ElementsAre("0.99", "19.99"));
    EXPECT_TRUE(player().canTap("startButton"));
}

TEST_F(CoinShop, AfterAFailedPurchaseOneRetryAsksForThePackAndTheNextBuysIt) {
    launchToMap();
    script().failNext(PURCHASE);
    // One failure is scripted, yet the second attempt fails too: it tries to consume the pack, in
    // case the first was paid after all, and finds none. The count below shows that it did not ask
    // for payment.
    for (const auto* message : {"Failure purchasing!", "Consume failed!"}) {
        buy("tiny");
        waitForStatus(message);
        expectNoPopupAfterAWhile();
    }
    EXPECT_EQ(script().calls(PURCHASE).size(), 1U);

    // With that check done, the third attempt goes to the sheet again.
    buy("tiny");
    answerSheet("confirm");
    waitForStatus("Successful purchase!");
    EXPECT_EQ(user().coins(), 122);
}

TEST_F(CoinShop, APackWhoseConsumptionFailedIsNotPaidForAgain) {
    launchToMap();
    // The payment succeeds without a sheet and the consumption fails, so the player owns a pack
    // that has not been credited.
    script().confirmNext(PURCHASE);
    script().failNext("store.consume");
    buy("tiny");
    waitForStatus("Consume failed!");
    expectNoPopupAfterAWhile();

    // Even with a failing inventory request ahead, the second attempt credits the owned pack, and
    // the number of payments stays at one.
    script().failNext("store.inventory");
    buy("tiny");
    waitForStatus("Successful purchase!");
    EXPECT_EQ(user().coins(), 122);
    EXPECT_EQ(script().calls(PURCHASE).size(), 1U);
}

TEST_F(CoinShop, OnKindleAFailedPurchaseEndsTheTripWithoutAPopup) {
    for (const bool storeSupported : {true, false}) {
        options = {.device = Kindle};
        if (!storeSupported)
            script().withhold("store.supported");
        start({.board = quietBoard({"r.r", ".r."})});
        const test::EventLog returns(GameEventDispatcher::instance(), {EventList::SHOW_NO_MOVES_POPUP});

        // The product is unknown to the store. The checks follow directly, so the trip has to end
        // within this call, and without a status popup.
        PaymentsController::instance().buyProduct(PREFIX + "unheardOf");
        EXPECT_EQ(frontPopup(), "");
        EXPECT_EQ(returns.types().size(), 1U);
        EXPECT_EQ(user().coins(), 100);
    }
}

TEST_F(CoinShop, RowsShowTheStoresTitlesOrElseTheirOwn) {
    // The trailing space belongs to the title that Google's store supplies. Desktop has no store,
    // so the row falls back on its own wording, with a capital "Of".
    for (const auto& [device, title] :
         {std::pair{Android, "Stack of Coins "}, {Ios, "Stack of Coins"}, {Desktop, "Stack Of Coins"}}) {
        options = {.device = device};
        launchToMap();
        EXPECT_EQ(openShop().textOf("headText"), "Buy Coins");
        EXPECT_THAT(row("medium").texts(), testing::UnorderedElementsAre("250", title, "$9.99"));
        EXPECT_EQ(player().all<CoinSlot>().size(), 6U);
    }
}

TEST_F(CoinShop, TheBiggestPackIsReachedByScrolling) {
    launchToMap();
    // Bounds are taken relative to the stage, because the driver's touches use stage coordinates.
    const Point start = openShop().get("slotContainer")->boundsIn(nullptr).centre();
    player().drag(start, start - Point{0, 220});
    host().advance(1);
    // The drag began on the rows and must not count as a tap on a buy button.
    EXPECT_THAT(script().calls(PURCHASE), IsEmpty());

    choose("extreme");
    answerSheet("confirm");
    waitForStatus("Successful purchase!");
    EXPECT_EQ(user().coins(), 3100);
}

TEST_F(CoinShop, OnlyAFinishedVideoPaysAndTheShopStaysOpen) {
    launchToMap();
    const host::Driver shop = openShop();
    EXPECT_EQ(shop.textOf("videoButton"), "Watch video for Free Coin!");
    // The balance carries over from the first case to the second: cancelling leaves 100, and
    // finishing adds 10.
    for (const auto& [button, coins] : {std::pair{"cancel", 100}, {"confirm", 110}}) {
        shop.tap("videoButton");
        answerSheet(button);
        EXPECT_EQ(frontPopup(), "buyCoins");
        EXPECT_EQ(storedProfile()["coins"], coins);
    }
    EXPECT_EQ(counter("coinButton"), "110");
}

TEST_F(CoinShop, WithoutAVideoTheButtonIsGreyAndATapFetchesOne) {
    options.online = false;
    launchToMap();
    const host::Driver shop = openShop();
    EXPECT_EQ(shop.textOf("videoButton"), "No videos available");
    // The filter is what turns the button grey.
    EXPECT_TRUE(shop.get("videoButton")->filter());

    host().device().setOnline(true);
    // The first tap after going online fetches a video without showing it; the second one plays
    // it.
    shop.tap("videoButton");
    host().advance(1);
    EXPECT_FALSE(player().sees("sandboxSheet"));
    shop.tap("videoButton");
    EXPECT_THAT(sheet().texts(), Contains("Rewarded video"));
}

TEST_F(CoinShop, AStatusThatWaitsTooLongIsDroppedUnseen) {
    launchToMap();
    openShop();
    // The shop is in front, so the status has to wait behind it. Its 2 seconds run out meanwhile,
    // and closing the shop at 2.1 reveals nothing.
    PaymentsController::instance().transactionFail("Too late", 2);
    host().advance(2.1);
    pressBack();
    EXPECT_EQ(frontPopup(), "");
}

TEST_F(CoinShop, TheNoticeOfTooFewCoinsLeadsToTheShopOrBackToTheOffer) {
    start({.board = quietBoard({"r.r", ".r."})});
    const test::EventLog returns(GameEventDispatcher::instance(), {EventList::SHOW_NO_MOVES_POPUP});

    PopupFactory::instance().openPopup("notEnoughCoins");
    EXPECT_EQ(popup("notEnoughCoins").textOf("userHC"), "100");
    answer("notEnoughCoins", "closeButton");
    // Closing the notice asks for the offer of moves again. Going on to the shop does not, so the
    // count is still 1 at the end.
    EXPECT_EQ(returns.types().size(), 1U);

    PopupFactory::instance().openPopup("notEnoughCoins");
    answer("notEnoughCoins", "buyCoins");
    EXPECT_EQ(popup("buyCoins").textOf("headText"), "Buy Coins");
    EXPECT_EQ(returns.types().size(), 1U);
}

} // namespace
