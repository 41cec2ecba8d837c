#pragma once

#include "zun/view/popup/BuyPopup.h"

namespace zun {

/// Offers more moves for coins when a level is lost. It closes with OK once they are paid for.
class BuyMovesPopup : public BuyPopup {
public:
    BuyMovesPopup();

protected:
    void onCloseButtonHandler() override;

private:
    void onBuyMoves();
};

} // namespace zun
