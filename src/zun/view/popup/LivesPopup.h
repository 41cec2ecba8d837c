#pragma once

#include "zun/view/base/BasePopup.h"

namespace zun {

/// What the two popups about lives share: the head, the close button, and the button that asks friends for lives or,
/// for a player who is not connected, connects.
class LivesPopup : public BasePopup {
protected:
    explicit LivesPopup(std::string_view layoutName);

    virtual void onAskFriendsHandler();
    static void logAskFriend();
};

} // namespace zun
