/*
 * Reads the player's coins and changes them through a command, so that callers need not touch the
 * user model.
 */
#include "zun/view/popup/Purse.h"

#include "zun/config/CommandNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/popup/PopupFactory.h"

using namespace platform;

namespace zun::Purse {

std::string balanceText() {
    return std::to_string(GlobalConfig::userModel().coins());
}

bool spend(int cost) {
    // A cost equal to the balance is allowed: with 10 coins, a cost of 10 sends -10 and a cost of
    // 11 is refused.
    if (GlobalConfig::userModel().coins() < cost)
        return false;
    GameEventDispatcher::instance().execute(CommandNames::UPDATE_HARD_CURRENCY_COMAND, Value::map({{"hc", -cost}}));
    return true;
}

void openShopForMore() {
    PopupFactory::instance().openPopup(PopupNames::BUY_COINS_POPUP, Value::map({{"outOfCoin", true}}));
}

} // namespace zun::Purse
