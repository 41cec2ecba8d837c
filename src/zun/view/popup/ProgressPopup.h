#pragma once

#include "zun/view/base/BasePopup.h"

namespace zun {

/// Asks whether the progress found on the backend is to replace this game.
/// Data: {progressObject}, which comes back as the result data whatever the answer.
class ProgressPopup : public BasePopup {
public:
    explicit ProgressPopup(const platform::Value& data);

    bool jumpsQueue() const override { return true; }
};

} // namespace zun
