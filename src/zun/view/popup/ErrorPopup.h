#pragma once

#include "zun/view/base/BasePopup.h"

namespace zun {

/// Shows a message. Data: {errorText}.
class ErrorPopup : public BasePopup {
public:
    explicit ErrorPopup(const platform::Value& data);
};

} // namespace zun
