/*
 * Opens the popups that offer the player something and follows where their buttons lead: to the
 * shop, a store page, the network notice or the next social popup. A test sets up the profile,
 * device or network, calls open, taps, and then reads the front popup, the profile or the event
 * log. That log belongs to the popup opened last, so its checks have to come before the next open.
 */
#include "support/EventLog.h"
#include "support/GameTest.h"
#include "support/Known.h"
#include "zun/config/BuildSettings.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/view/base/BasePopup.h"

using namespace platform;
using namespace zun;
using host::DeviceKind;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The popups that offer the player something: goods, lives, a rating, a connection or a sign-in.
class OfferPopups : public test::GameTest {
protected:
    void SetUp() override { launchToTitle(); }

    void switchTo(DeviceKind device) {
        // Assigning the whole struct puts the other options back to their defaults before the
        // relaunch.
        options = {.device = device};
        launchToTitle();
    }

    host::Driver open(std::string_view name, const Value& data = {}) {
        // The old log goes before the next popup opens. The name must be one the factory knows,
        // since it returns null for an unknown one and the result is dereferenced.
        events.reset();
        events = std::make_unique<test::EventLog>(
            *PopupFactory::instance().openPopup(name, data),
            std::initializer_list<std::string_view>{BasePopup::GO_BUY_COINS, BasePopup::POPUP_HIDDEN});
        return popup(name);
    }

    std::unique_ptr<test::EventLog> events;
};

TEST_F(OfferPopups, ThePurchaseNamesAndShowsItsGoods) {
    // With a skill id the goods are called Clown; with the graph id alone its hyphen becomes a
    // space; the last case names its goods itself. Where no value is given the amount is 5.
    const std::array<std::string_view, 3> cases[] = {
        {R"({"skillId": "skill-ClownCostume", "graphId": "Clown-Costume"})", "Clown x5", "Clown-Costume_big"},
        {R"({"graphId": "Clown-Costume"})", "Clown Costume x5", "Clown-Costume_big"},
        {R"({"name": "Balloon", "value": 3})", "Balloon x3", "booster_balloon_big"},
    };
    for (const auto& [data, goods, picture] : cases) {
        const auto purchase = open("buyPowerUpPopup", test::json(data));
        EXPECT_EQ(purchase.textOf("text"), "Are you sure you want to buy " + std::string(goods) + " for 25 coins?");
        EXPECT_TRUE(purchase.sees(picture));
        pressBack();
    }
}

TEST_F(OfferPopups, APurchaseThatIsOneCoinShortLeadsToTheShop) {
    user().setCoins(24);
    open("buyPowerUpPopup", Value::map({{"graphId", "Balloon"}})).tap("buyMoves");

    EXPECT_EQ(popup("buyCoins").textOf("headText"), "Out Of Coins!");
    // The order counts: the request for the shop is sent before the popup reports that it is
    // hidden.
    EXPECT_THAT(events->types(), ElementsAre("goBuyCoins", "popupHidden"));
    EXPECT_EQ(events->lastData("popupHidden")["exit"], "");
    EXPECT_EQ(user().coins(), 24);
}

TEST_F(OfferPopups, ALifeThatIsOneCoinShortLeadsToTheShop) {
    user().setCoins(19);
    user().setEnergy(4);
    open("askForLives").tap("buyLivesButton");

    EXPECT_EQ(popup("buyCoins").textOf("headText"), "Out Of Coins!");
    EXPECT_EQ(user().coins(), 19);
    EXPECT_EQ(user().energy(), 4);
}

TEST_F(OfferPopups, ADoubleTapOnTheAskButtonAsksOnce) {
    user().fbAuthenticated = true;
    for (const auto name : {"askForLives", "askForLivesFull"}) {
        // The place is taken before the first tap, because the second has to land on the same spot
        // while the popup may already be leaving.
        const Point button = open(name).get("fbButton")->boundsIn(nullptr).centre();
        player().tapAt(button);
        player().tapAt(button);

        EXPECT_EQ(frontPopup(), "sendAskPopup");
        // If the double tap had opened two requests, the second would come to the front here.
        pressBack();
        EXPECT_EQ(frontPopup(), "");
    }
}

TEST_F(OfferPopups, RatingOpensThePageOfTheDevicesStore) {
    const auto rating = BuildSettings::instance().rating;
    const std::pair<DeviceKind, std::vector<std::string>> cases[] = {
        {DeviceKind::Ios, {rating.iosPageUrl}},
        {DeviceKind::Kindle, {rating.amazonStoreUrl + "/gp/product/" + rating.amazonProductId}},
        {DeviceKind::Android, {rating.googleStoreUrl + "/store/apps/details?id=" + rating.googleApplicationId}},
        {DeviceKind::Desktop, {}},
    };
    for (const auto& [device, pages] : cases) {
        switchTo(device);
        open("rateUsPopup").tap("rateUs");

        // The whole list is compared, so pages of earlier rounds must be gone with the relaunch.
        // The desktop opens none, yet its stored flag is cleared as well.
        EXPECT_EQ(host().device().openedUrls(), pages);
        EXPECT_EQ(storedProfile()["rateus"], false);
    }
}

TEST_F(OfferPopups, OnlyNoThanksEndsTheRequestsOfAPlayerWhoDoesNotRate) {
    // Without a network the tap on rateUs must not count as a rating, so the request stays due, as
    // it does after later and closeButton.
    host().device().setOnline(false);
    open("rateUsPopup").tap("rateUs");
    answer("networkError", "okButton");
    open("rateUsPopup").tap("later");
    open("rateUsPopup").tap("closeButton");
    EXPECT_TRUE(user().rateUsStatus());

    open("rateUsPopup").tap("never");
    EXPECT_EQ(storedProfile()["rateus"], false);
    EXPECT_THAT(host().device().openedUrls(), IsEmpty());
}

TEST_F(OfferPopups, OnlyOkOnTheSuccessNoticeLeadsOnToGifts) {
    open("fbConnectedError").tap("okButton");
    open("fbConnectedConfirm");
    pressBack();
    EXPECT_EQ(frontPopup(), "");

    open("fbConnectedConfirm").tap("okButton");
    EXPECT_EQ(frontPopup(), "sendGiftPopup");
}

TEST_F(OfferPopups, TheBackKeyCannotCloseTheNoticeOfALoginInProgress) {
    open("fbConnectionInProgress");
    pressBack();

    EXPECT_EQ(frontPopup(), "fbConnectionInProgress");
}

TEST_F(OfferPopups, WithoutANetworkConnectingSharingAndSigningInEndInItsError) {
    // The relaunch comes first, so that the network is off in the game that is tested.
    switchTo(DeviceKind::Ios);
    host().device().setOnline(false);
    const std::array<std::string_view, 2> cases[] = {
        {"facebookConnectionPopup", "fbButton"},
        {"askForLivesFull", "fbButton"},
        {"endGamePopup", "shareButton"},
        {"logToGameCenter", "gameCenterButton"},
    };
    for (const auto& [name, button] : cases) {
        open(name).tap(button);
        answer("networkError", "okButton");
        // The log still belongs to the offering popup, as answer does not replace it: an attempt
        // that ended in the network notice must not be reported as ok.
        EXPECT_NE(events->lastData("popupHidden")["exit"], "ok") << name;
    }
}

TEST_F(OfferPopups, TheSignInButtonCarriesTheLabelOfTheDevicesGameCentre) {
    for (const auto& [device, label] :
         {std::pair{DeviceKind::Ios, "gameCenter_label"}, {DeviceKind::Kindle, "gameCircle_label"}}) {
        switchTo(device);
        EXPECT_TRUE(open("logToGameCenter").sees(label));
    }
}

} // namespace
