/*
 * Sells one life and counts down to the next one that comes by itself. The constructor fills in
 * the layout and hooks the countdown to the frame loop, where it runs until no refill date is left
 * or clean() takes it off. The buy button's look follows the energy in the user model, and is set
 * anew after a purchase and when the countdown ends.
 */
#include "zun/view/popup/AskForLivesPopup.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Number.h"
#include "platform/core/System.h"
#include "sdkController/ChartBoostManager.h"
#include "sdkController/FlurryManager.h"
#include "zun/config/FontNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"
#include "zun/manager/LocalNotificationManager.h"
#include "zun/view/base/Controls.h"
#include "zun/view/popup/Purse.h"

#include <fmt/format.h>

using namespace platform;
using namespace sdkController;

namespace zun {

namespace {

// Both the button's text and the charge use this, so the price shown is the price paid.
constexpr int LIFE_COST = 20;
constexpr Point BUY_BUTTON_SIZE{360, 100};

} // namespace

AskForLivesPopup::AskForLivesPopup() : LivesPopup(PopupNames::ASK_FOR_LIVES_POPUP) {
    addGreenButton(group("buyLivesButton"), BUY_BUTTON_SIZE, &AskForLivesPopup::onBuyLifeHandler,
                   fmt::format("Buy 1 life for {}", LIFE_COST));
    setBodyText("userHC", Purse::balanceText());
    setBodyText("text");
    textField("countDownText").setFontName(FontNames::BLUE_TEXT_FONT);
    updateBuyButton();

    FrameLoop::instance().addListener(FrameLoop::ENTER_FRAME, this, &AskForLivesPopup::updateCountdown);
    ChartBoostManager::instance().showInterstitial(ChartBoostManager::PLACEMENT_ASK_LIFE);
}

void AskForLivesPopup::clean() {
    // The frame handler writes to the popup's text field, so it has to stop before the base class
    // cleans up.
    FrameLoop::instance().removeListeners(this);
    LivesPopup::clean();
}

void AskForLivesPopup::onAskFriendsHandler() {
    logAskFriend();
    LivesPopup::onAskFriendsHandler();
}

void AskForLivesPopup::updateBuyButton() {
    Controls::setGreyedOut(group("buyLivesButton"), GlobalConfig::userModel().energy() >= GlobalConfig::MAX_ENERGY);
}

void AskForLivesPopup::updateCountdown() {
    if (!stage())
        return;
    TextField& countdown = textField("countDownText");
    const auto& refillDates = GlobalConfig::userModel().refillManager().refillDates();
    if (refillDates.empty()) {
        // With no refill date left there is nothing to count, so the handler takes itself off and
        // this branch runs just once.
        FrameLoop::instance().removeListeners(this);
        countdown.setText("You have reached lives limit");
        updateBuyButton();
        return;
    }
    // Dates are in milliseconds, and the first in the list is the one counted down to: 754000 ms
    // left make 754 seconds, shown as 12:34.
    const int seconds = toInt((refillDates.front() - System::instance().now()) / 1000);
    countdown.setText(fmt::format("Countdown to next life: {}:{}", seconds / 60, seconds % 60));
}

void AskForLivesPopup::onBuyLifeHandler() {
    // The life is added only once the purse has paid. Otherwise the shop opens, and the popup
    // closes in either case.
    if (Purse::spend(LIFE_COST)) {
        FlurryManager::instance().logEventWithParams(FlurryManager::ADD_LIFE, FlurryManager::ADD_LIFE_BUY_1);
        UserModel& user = GlobalConfig::userModel();
        user.setEnergy(user.energy() + 1);
        LocalNotificationManager::instance().cancelAllNotifications();
        updateBuyButton();
    } else {
        Purse::openShopForMore();
    }
    closeWith(CLOSE);
}

} // namespace zun
