/*
 * Wires the two answers to a lost level, which are to end it or to pay for more moves. Ending is
 * logged at once, while playing on is logged only when the coins have been taken, and both events
 * carry the same level number.
 */
#include "zun/view/popup/BuyMovesPopup.h"

#include "sdkController/FlurryManager.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/config/SceneNames.h"
#include "zun/manager/GameSounds.h"
#include "zun/view/popup/Purse.h"

using namespace platform;
using sdkController::FlurryManager;

namespace zun {
namespace {

constexpr int MOVES_COST = 25;
constexpr Point END_BUTTON_SIZE{250, 96};
constexpr Point BUY_BUTTON_SIZE{410, 96};

int levelNumber() {
    // The stored level counts from 0, so a current level of 0 is logged as 1.
    return GlobalConfig::currentLevel() + 1;
}

} // namespace

BuyMovesPopup::BuyMovesPopup() : BuyPopup(PopupNames::BUY_MOVES_POPUP) {
    addGreenButton(group("exitButton"), END_BUTTON_SIZE, &BuyMovesPopup::onCloseButtonHandler);
    addGreenButton(group("buyMoves"), BUY_BUTTON_SIZE, &BuyMovesPopup::onBuyMoves);
    setBodyText("text");
    setBodyText("userHCv", Purse::balanceText());

    GameSounds::effects(SceneNames::COMMON).play("levelFail_01");
}

void BuyMovesPopup::onCloseButtonHandler() {
    FlurryManager::instance().logEventWithParams(FlurryManager::LEVEL_FAIL_END_GAME, FlurryManager::LEVEL_NO,
                                                 std::to_string(levelNumber()));
    BasePopup::onCloseButtonHandler();
}

void BuyMovesPopup::onBuyMoves() {
    // When the coins fall short, pay() has already closed this popup and opened the shop, so
    // nothing more may happen here.
    if (!pay(MOVES_COST))
        return;
    FlurryManager::instance().logEventWithObject(FlurryManager::LEVEL_FAIL_KEEP_PLAYING,
                                                 Value::map({{"levelNo", levelNumber()}}));
    closeWith(OK);
}

} // namespace zun
