/*
 * Switches the settings between two faces, one for a player who is signed in and one for a player
 * who is not. The first carries the sign-out button, the second the sign-in button, and
 * showGameCenterState() keeps exactly one of them visible.
 */
#include "zun/view/popup/GameSettingsPopup.h"

#include "zun/config/PopupNames.h"
#include "zun/gameCenters/GameCenterManager.h"

using namespace platform;

namespace zun {

namespace {

constexpr std::string_view SIGNED_IN_FACE = "googleActive";
constexpr std::string_view SIGNED_OUT_FACE = "deactiveGoogle";
constexpr Point SIGN_OUT_BUTTON_SIZE{380, 120};

void signOut() {
    // The state is asked at the moment of the touch, so a touch without a session does nothing.
    if (auto& gameCenter = GameCenterManager::instance(); gameCenter.checkAuthentication())
        gameCenter.signOut();
}

} // namespace

GameSettingsPopup::GameSettingsPopup() : SettingsPopup(PopupNames::GAME_SETTINGS_POPUP, SIGNED_IN_FACE) {
    registerSignInButton(group(SIGNED_OUT_FACE));

    Sprite& signOutHolder = *group(SIGNED_IN_FACE).child<Sprite>("gameCenterSignOut");
    signOutHolder.removeChildren(/*dispose=*/true);
    addPictureBelow(signOutHolder, "sign_out_button");
    addButton(signOutHolder, SIGN_OUT_BUTTON_SIZE, signOut);
}

void GameSettingsPopup::showGameCenterState(bool signedIn) {
    showViewButtons(signedIn);
    group(SIGNED_IN_FACE).setVisible(signedIn);
    group(SIGNED_OUT_FACE).setVisible(!signedIn);
}

} // namespace zun
