/*
 * Builds the frame of the popups about lives and chooses its button when the popup is created: one
 * that asks friends if the player is connected, one that connects if not. Asking requests the
 * friend picker and then closes this popup.
 */
#include "zun/view/popup/LivesPopup.h"

#include "sdkController/FlurryManager.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/Language.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"
#include "zun/manager/LanguageManager.h"
#include "zun/manager/popup/PopupFactory.h"

using namespace sdkController;

namespace zun {

namespace {

constexpr platform::Point ASK_BUTTON_SIZE{380, 96};

} // namespace

LivesPopup::LivesPopup(std::string_view layoutName) {
    createPopup(layoutName);
    registerHeadPopupText("Ask for Lives");
    registerCloseButton();
    if (GlobalConfig::userModel().fbAuthenticated) {
        registerBlueButtonText(textField("fbButton/label"), LanguageManager::byKey(Language::BUTTON_ASK_FOR_LIVES_BTN));
        // The handler is virtual, so this member pointer reaches a derived class's override
        // without the button being registered again.
        addButton(group("fbButton"), ASK_BUTTON_SIZE, &LivesPopup::onAskFriendsHandler);
    } else {
        registerFbButton("Ask Friend");
    }
}

void LivesPopup::onAskFriendsHandler() {
    PopupFactory::instance().openPopup(PopupNames::SEND_ASK_POPUP);
    closePopup();
}

void LivesPopup::logAskFriend() {
    FlurryManager::instance().logEventWithParams(FlurryManager::ADD_LIFE, FlurryManager::ADD_LIFE_ASK_FREIND);
}

} // namespace zun
