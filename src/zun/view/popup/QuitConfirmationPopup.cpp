/*
 * Wires a question to two answers. Staying uses the inherited close handler, while leaving closes
 * with OK and then runs the derived class's onQuitConfirmed.
 */
#include "zun/view/popup/QuitConfirmationPopup.h"

namespace zun {

QuitConfirmationPopup::QuitConfirmationPopup(std::string_view layoutName) {
    createPopup(layoutName);
    setBodyText("text");
    registerHeadPopupText();
    addGreenButton(group("exitButton"), {240, 88}, &QuitConfirmationPopup::onExitButtonHandler);
    addGreenButton(group("closeButton"), {310, 88}, &QuitConfirmationPopup::onCloseButtonHandler);
}

void QuitConfirmationPopup::onExitButtonHandler() {
    closeWith(OK);
    onQuitConfirmed();
}

} // namespace zun
