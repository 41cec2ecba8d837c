#pragma once

#include "zun/view/popup/FriendPickerPopup.h"

namespace zun {

/// Sends the picked friends a life each. With nobody picked it invites new friends instead.
class SendGiftPopup : public FriendPickerPopup {
public:
    SendGiftPopup();

private:
    bool send(std::string_view friendIds) override;
};

} // namespace zun
