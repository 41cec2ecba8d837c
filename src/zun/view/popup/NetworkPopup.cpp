#include "zun/view/popup/NetworkPopup.h"

#include "zun/config/Language.h"
#include "zun/config/PopupNames.h"
#include "zun/config/SceneNames.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/BackButtonManager.h"
#include "zun/manager/LanguageManager.h"

namespace zun {
namespace {

/// A player who left the offer of more moves for the coin shop, and met this popup there, gets the offer back.
void returnToMovesOffer() {
    const auto& screen = BackButtonManager::instance();
    if (screen.currentSceneName == SceneNames::MINIGAME_SCENE && screen.lastKeyPopup == PopupNames::BUY_MOVES_POPUP)
        GameEventDispatcher::instance().dispatch(EventList::SHOW_NO_MOVES_POPUP);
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
