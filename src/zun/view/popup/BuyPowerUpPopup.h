#pragma once

#include "zun/view/popup/BuyPopup.h"

namespace zun {

/// Sells a full stock of one power-up or booster. It only takes the coins: on OK the opener fills the stock.
/// Data: {graphId, skillId} for a power-up, where the skill id may be missing, or {name, value} for a booster.
class BuyPowerUpPopup : public BuyPopup {
public:
    explicit BuyPowerUpPopup(const platform::Value& data);

private:
    void showPicture(std::string_view textureName);
    void onBuyHandler();
};

} // namespace zun
