#pragma once

#include "zun/view/base/BasePopup.h"

namespace zun {

/// Says how a purchase stands. The player cannot close it. Data: {message, hideDelay}.
/// With a delay it closes itself that many seconds after it was made, however long it has waited in the queue.
class TransactionStatusPopup : public BasePopup {
public:
    explicit TransactionStatusPopup(const platform::Value& data);

    void closeByBackButton() override {}

private:
    void onTimeUp();
};

} // namespace zun
