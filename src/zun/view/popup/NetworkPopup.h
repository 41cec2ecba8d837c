#pragma once

#include "zun/view/base/BasePopup.h"

namespace zun {

/// Tells the player that there is no network.
class NetworkPopup : public BasePopup {
public:
    NetworkPopup();

    void closeByBackButton() override;

protected:
    void onOkButtonHandler() override;
};

} // namespace zun
