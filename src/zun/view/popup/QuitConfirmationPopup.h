#pragma once

#include "zun/view/base/BasePopup.h"

namespace zun {

/// Asks whether the player really wants to quit. "Quit" closes it with OK, "Keep playing" with CLOSE.
class QuitConfirmationPopup : public BasePopup {
protected:
    explicit QuitConfirmationPopup(std::string_view layoutName);

    /// Runs when the popup has begun to leave.
    virtual void onQuitConfirmed() = 0;

private:
    void onExitButtonHandler();
};

} // namespace zun
