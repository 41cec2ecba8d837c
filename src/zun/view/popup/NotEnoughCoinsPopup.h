#pragma once

#include "zun/view/base/BasePopup.h"

namespace zun {

/// Tells the player that the coins do not suffice, and offers the way to the coin shop.
class NotEnoughCoinsPopup : public BasePopup {
public:
    NotEnoughCoinsPopup();

    void closeByBackButton() override { onCloseButtonHandler(); }

protected:
    void onCloseButtonHandler() override;

private:
    void onBuyMoreHandler();
};

} // namespace zun
