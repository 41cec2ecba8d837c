/*
 * Fills a plain notice with an OK button, a heading and one body text.
 */
#include "zun/view/popup/MessagesLivesFullPopup.h"

#include "zun/config/PopupNames.h"

namespace zun {

MessagesLivesFullPopup::MessagesLivesFullPopup() {
    createPopup(PopupNames::MESSAGES_LIVES_FULL_POPUP);
    registerOkButton();
    registerHeadPopupText();
    setBodyText("desText");
}

} // namespace zun
