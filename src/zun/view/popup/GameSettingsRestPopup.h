#pragma once

#include "zun/view/popup/SettingsPopup.h"

namespace zun {

/// The settings with Apple's or Amazon's game centre, or with none. Nobody signs out of those, so the sign-in
/// button turns grey once it has served.
class GameSettingsRestPopup : public SettingsPopup {
public:
    GameSettingsRestPopup();

private:
    void showService(std::string_view label, std::string_view iconName);
    void showGameCenterState(bool signedIn) override;
};

} // namespace zun
