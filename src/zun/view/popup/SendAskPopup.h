#pragma once

#include "zun/view/popup/FriendPickerPopup.h"

namespace zun {

/// Asks the picked friends for a life each. With nobody picked it stays open.
class SendAskPopup : public FriendPickerPopup {
public:
    SendAskPopup();

private:
    bool send(std::string_view friendIds) override;
};

} // namespace zun
