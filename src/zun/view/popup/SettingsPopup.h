#pragma once

#include "zun/view/base/BasePopup.h"

namespace zun {

/// What the two settings popups share: the social login, the game centre's views, the support page, the switch for
/// notifications and the version. They differ in how they present the game centre's sign-in.
class SettingsPopup : public BasePopup {
protected:
    /// The buttons of the two views lie in the group at that path; an empty path is the root.
    SettingsPopup(std::string_view layoutName, std::string_view viewButtonsPath);

    /// Runs once the popup is built, and whenever the player signs in or out.
    virtual void showGameCenterState(bool signedIn) = 0;

    /// Lays the button that signs in, or out, over a group.
    void registerSignInButton(platform::Sprite& holder);
    void showViewButtons(bool visible);
    /// Puts a picture under the group's other children.
    static void addPictureBelow(platform::Sprite& holder, std::string_view textureName);

    void onCreated() override;

private:
    void registerViewButtons();
    void registerNotificationButton();
    void refreshGameCenterControls();
    void onSupportHandler();
    void onNotificationHandler();

    platform::Sprite* _viewButtons = nullptr;
};

} // namespace zun
