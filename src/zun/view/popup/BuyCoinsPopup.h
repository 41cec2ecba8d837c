#pragma once

#include "platform/ui/List.h"
#include "zun/view/base/BasePopup.h"

namespace zun {

/// The coin shop: the store's six packs, and a video that pays coins. Data: {outOfCoin}.
/// Choosing a pack closes it, and the purchase goes on in the status popups of PaymentsController.
class BuyCoinsPopup : public BasePopup {
public:
    explicit BuyCoinsPopup(const platform::Value& data);

    void show() override;
    void closeByBackButton() override { onCloseButtonHandler(); }

protected:
    void onCloseButtonHandler() override;

private:
    void registerVideoButton();
    void onPackChosen();

    platform::ListPtr _packs;
};

} // namespace zun
