/*
 * Leaves the question to the base popup, and ends the application once the player has confirmed.
 */
#include "zun/view/popup/ExitGamePopup.h"

#include "platform/services/Device.h"
#include "zun/config/PopupNames.h"

namespace zun {

ExitGamePopup::ExitGamePopup() : QuitConfirmationPopup(PopupNames::EXIT_GAME_POPUP) {}

void ExitGamePopup::onQuitConfirmed() {
    platform::Device::instance().exit();
}

} // namespace zun
