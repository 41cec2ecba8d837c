#include "zun/view/popup/NetworkPopup.h"

#include "zun/config/Language.h"
#include "zun/config/PopupNames.h"
#include "zun/manager/BackButtonManager.h"
#include "zun/manager/LanguageManager.h"
#include "zun/payments/ShopTrip.h"

namespace zun {
namespace {

/// A player who left the offer of more moves for the coin shop, and met this popup there, gets the offer back.
void returnToMovesOffer() {
    if (BackButtonManager::instance().lastKeyPopup == PopupNames::BUY_MOVES_POPUP)
        ShopTrip::end();
}

} // namespace

NetworkPopup::NetworkPopup() {
    createPopup(PopupNames::NETWORK_ERROR_POPUP);
    registerOkButton();
    registerHeadPopupText(LanguageManager::byKey(Language::NETWORK_ERROR_HEAD_TEXT));
    setBodyText("desText", LanguageManager::byKey(Language::NETWORK_ERROR_MESSAGE_TEXT));
}

void NetworkPopup::closeByBackButton() {
    BasePopup::closeByBackButton();
    returnToMovesOffer();
}

void NetworkPopup::onOkButtonHandler() {
    BasePopup::onOkButtonHandler();
    returnToMovesOffer();
}

} // namespace zun
