#pragma once

#include "zun/view/base/BasePopup.h"

namespace zun {

/// Invites the player to sign in to the platform's game centre.
class LogInToGameCenterPopup : public BasePopup {
public:
    LogInToGameCenterPopup();

private:
    void onSignInHandler();
};

} // namespace zun
