/*
 * Builds a popup around the opener's message, with a close button and an Ok button to leave it.
 */
#include "zun/view/popup/ErrorPopup.h"

#include "zun/config/PopupNames.h"

namespace zun {

ErrorPopup::ErrorPopup(const platform::Value& data) {
    createPopup(PopupNames::ERROR_POPUP);
    registerCloseButton();
    registerOkButton();
    registerHeadPopupText();
    setBodyText("desText", data["errorText"].textOr());
}

} // namespace zun
