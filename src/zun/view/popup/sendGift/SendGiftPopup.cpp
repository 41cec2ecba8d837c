/*
 * Sets up the shared friend picker for giving lives: the layout, the text keys, the kind of row
 * and the user's giftsSendFbids go to the base class, which leaves the sending to send().
 */
#include "zun/view/popup/sendGift/SendGiftPopup.h"

#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"
#include "zun/manager/remote/RemoteManager.h"
#include "zun/view/popup/FriendRow.h"

namespace zun {

SendGiftPopup::SendGiftPopup()
    : FriendPickerPopup(
          {.layout = PopupNames::SEND_GIFT_POPUP,
           .selectAllKey = "sendGiftSelectAll",
           .lackTextKey = "sendGiftLackText",
           .addRow = [](platform::List& list, const FriendRecord& person) { list.addRow<FriendSlot>(person); }},
          GlobalConfig::userModel().giftsSendFbids) {}

bool SendGiftPopup::send(std::string_view friendIds) {
    if (friendIds.empty()) {
        socialNetwork().inviteFriends();
    } else {
        socialNetwork().sendRequest(friendIds);
        socialNetwork().graphGiveLive();
    }
    // The answer is the same for an invitation and for a request, and does not tell whether either
    // succeeded.
    return true;
}

} // namespace zun
