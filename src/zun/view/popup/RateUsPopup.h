#pragma once

#include "zun/view/base/BasePopup.h"

namespace zun {

/// Asks for a rating in the store. A player who has gone there, or has declined for good, is not asked again.
class RateUsPopup : public BasePopup {
public:
    RateUsPopup();

private:
    void onRateHandler();
    void onNeverHandler();
};

} // namespace zun
