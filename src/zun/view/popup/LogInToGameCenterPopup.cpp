/*
 * Offers the sign-in to the game centre, with a label that fits the platform. The button shows
 * only if the player is not signed in when the popup is built, and a tap on it closes the popup
 * whatever comes of it.
 */
#include "zun/view/popup/LogInToGameCenterPopup.h"

#include "platform/display/Image.h"
#include "platform/services/Device.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/gameCenters/GameCenterManager.h"
#include "zun/manager/GlobalAssetManager.h"

using namespace platform;

namespace zun {

namespace {

/// The layout's own picture is that of Google's service.
void showPlatformLabel(Sprite& icon) {
    if (!Device::instance().isIos() && !GlobalConfig::isKindla())
        return;
    // Only iOS and isKindla() devices get this far, so whatever is not iOS here takes the
    // gameCircle label.
    const auto textureName = Device::instance().isIos() ? "gameCenter_label" : "gameCircle_label";
    icon.removeChildren(true);
    icon.add<Image>(GlobalAssetManager::instance().getTexture(textureName))->setName(textureName);
}

} // namespace

LogInToGameCenterPopup::LogInToGameCenterPopup() {
    createPopup(PopupNames::LOG_IN_TO_GAME_CENTER_POPUP);
    registerHeadPopupText("Sign-in");
    registerCloseButton();

    Sprite& signIn = group("gameCenterButton");
    addButton(signIn, {signIn.width(), signIn.height()}, &LogInToGameCenterPopup::onSignInHandler);
    signIn.setVisible(!GameCenterManager::instance().checkAuthentication());
    showPlatformLabel(group("gameCenterButton/icon"));
}

void LogInToGameCenterPopup::onSignInHandler() {
    if (requireNetwork()) {
        auto& gameCenter = GameCenterManager::instance();
        // The state is read again at the tap, since it may have changed while the popup was open.
        if (gameCenter.checkAuthentication())
            gameCenter.showAchivments();
        else
            gameCenter.initGameCenter();
    }
    closeWith(CLOSE);
}

} // namespace zun
