#pragma once

#include "zun/view/popup/SettingsPopup.h"

namespace zun {

/// The settings with Google Play Games, the one game centre that the player can also leave.
class GameSettingsPopup : public SettingsPopup {
public:
    GameSettingsPopup();

private:
    void showGameCenterState(bool signedIn) override;
};

} // namespace zun
