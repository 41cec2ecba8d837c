/*
 * Fits one layout to the game centre of the device. The constructor gives the sign-in button a
 * general label, and on iOS or where isKindla() holds, showService() then replaces both label and
 * icon. Later showGameCenterState() decides which buttons are shown or greyed.
 */
#include "zun/view/popup/GameSettingsRestPopup.h"

#include "platform/services/Device.h"
#include "zun/config/FontNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/Language.h"
#include "zun/config/PopupNames.h"
#include "zun/manager/LanguageManager.h"
#include "zun/view/base/Controls.h"

using namespace platform;

namespace zun {

namespace {

constexpr std::string_view SIGN_IN = "gamecenterButton";
constexpr std::string_view SIGN_IN_LABEL = "gamecenterButton/label";
constexpr std::string_view SIGN_IN_ICON = "gamecenterButton/icon";

} // namespace

GameSettingsRestPopup::GameSettingsRestPopup() : SettingsPopup(PopupNames::GAME_SETTINGS_POPUP_REST, {}) {
    TextField& label = textField(SIGN_IN_LABEL);
    label.setText(LanguageManager::byKey(Language::BUTTON_GAME_CENTER));
    label.setFontName(FontNames::RED_HEAD_FONT);
    registerSignInButton(group(SIGN_IN));

    if (Device::instance().isIos())
        showService("Log in to Game Center", "gameCenter_icon");
    else if (GlobalConfig::isKindla())
        showService("Log in to Game Circle", "gameCircle_icon");
}

void GameSettingsRestPopup::showService(std::string_view label, std::string_view iconName) {
    textField(SIGN_IN_LABEL).setText(label);
    Sprite& icon = group(SIGN_IN_ICON);
    // The layout's icon must be child 0, and it goes before the new picture is added.
    icon.removeChild(icon.childAt(0).get(), /*dispose=*/true);
    addPictureBelow(icon, iconName);
}

void GameSettingsRestPopup::showGameCenterState(bool signedIn) {
    const bool ios = Device::instance().isIos();
    // Once signed in, iOS gets a grey button and no view buttons, isKindla() gets a grey button
    // with them, and other devices get them with the sign-in button still live.
    showViewButtons(signedIn && !ios);
    Controls::setGreyedOut(group(SIGN_IN), signedIn && (ios || GlobalConfig::isKindla()));
}

} // namespace zun
