/*
 * Asks a yes-or-no question with the inherited OK and close handlers. The result data is set while
 * the popup is built, so both answers carry it.
 */
#include "zun/view/popup/ProgressPopup.h"

#include "zun/config/PopupNames.h"

namespace zun {

namespace {

constexpr platform::Point BUTTON_SIZE{250, 96};

} // namespace

ProgressPopup::ProgressPopup(const platform::Value& data) {
    createPopup(PopupNames::PROGRESS_POPUP);
    setResultData(data["progressObject"]);
    addButton(group("okButton"), BUTTON_SIZE, &ProgressPopup::onOkButtonHandler);
    addButton(group("closeButton"), BUTTON_SIZE, &ProgressPopup::onCloseButtonHandler);
}

} // namespace zun
