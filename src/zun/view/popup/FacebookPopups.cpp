/*
 * Builds the popups around a Facebook login: the invitation, the wait, and the success or failure
 * that follows. An answer to the invitation is logged before the base handler acts on it. The two
 * result popups log their status in the constructor, so making one already counts as an outcome,
 * whether or not it is shown.
 */
#include "zun/view/popup/FacebookPopups.h"

#include "sdkController/FlurryManager.h"
#include "zun/config/Language.h"
#include "zun/config/PopupNames.h"
#include "zun/manager/LanguageManager.h"
#include "zun/manager/popup/PopupFactory.h"

using namespace sdkController;

namespace zun {

namespace {

constexpr platform::Point DECLINE_BUTTON_SIZE{310, 88};

void logAnswer(std::string_view answer) {
    FlurryManager::instance().logEventWithParams(FlurryManager::FB_CONNECT_POP, answer);
}

void logStatus(std::string_view status) {
    FlurryManager::instance().logEventWithParams(FlurryManager::FB_CONNECT_STATUS, status);
}

} // namespace

FacebookConnectPopup::FacebookConnectPopup() {
    createPopup(PopupNames::FACEBOOK_CONNECT_POPUP);
    // Declining runs the ordinary close handler, so whatever else calls that handler is logged as
    // a refusal too.
    addGreenButton(group("closeButton"), DECLINE_BUTTON_SIZE, &FacebookConnectPopup::onCloseButtonHandler,
                   "No, thanks");
    registerFbButton();
    registerHeadPopupText("Facebook");
    registerPopupRedText(textField("text"), LanguageManager::byKey(Language::FACEBOOK_POPUP_TEXT));
}

void FacebookConnectPopup::onCloseButtonHandler() {
    logAnswer(FlurryManager::FB_CONNECT_POP_NO_THANKS);
    BasePopup::onCloseButtonHandler();
}

void FacebookConnectPopup::onFbButtonHandler() {
    logAnswer(FlurryManager::FB_CONNECT_POP_CONNECT);
    BasePopup::onFbButtonHandler();
}

FBConnectionInProgressPopup::FBConnectionInProgressPopup() {
    createPopup(PopupNames::FB_CONNECTION_IN_PROGRESS);
    // Neither a close nor an Ok button is registered, which leaves the player no button to end the
    // wait with.
    registerHeadPopupText();
    setBodyText("desText");
}

FBConnectionSuccessPopup::FBConnectionSuccessPopup() {
    logStatus(FlurryManager::FB_CONNECT_STATUS_SUCCESS);
    createPopup(PopupNames::FB_CONNECTION_SUCCESS);
    registerOkButton();
    registerHeadPopupText();
    setBodyText("desText", "Connected successful");
}

void FBConnectionSuccessPopup::onOkButtonHandler() {
    BasePopup::onOkButtonHandler();
    // The base handler has run by now, so the gift popup is asked for after this one's own Ok is
    // dealt with.
    PopupFactory::instance().openPopup(PopupNames::SEND_GIFT_POPUP);
}

FBConnectionError::FBConnectionError() {
    logStatus(FlurryManager::FB_CONNECT_STATUS_FAIL);
    createPopup(PopupNames::FB_CONNECTION_ERROR);
    registerOkButton();
    registerHeadPopupText();
    setBodyText("desText");
}

} // namespace zun
