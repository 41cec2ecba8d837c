/*
 * Configures the shared friend picker for asking: its layout, its text keys, the kind of row, and
 * the asksSendFbids list from the user model.
 */
#include "zun/view/popup/SendAskPopup.h"

#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"
#include "zun/manager/remote/RemoteManager.h"
#include "zun/view/popup/FriendRow.h"

namespace zun {

SendAskPopup::SendAskPopup()
    : FriendPickerPopup(
          {.layout = PopupNames::SEND_ASK_POPUP,
           .selectAllKey = "askLivesSelectAll",
           .lackTextKey = "askForLifeLackText",
           .addRow = [](platform::List& list, const FriendRecord& person) { list.addRow<SendAskSlot>(person); }},
          GlobalConfig::userModel().asksSendFbids) {}

bool SendAskPopup::send(std::string_view friendIds) {
    if (friendIds.empty())
        return false;
    // All picked friends go out in a single request; the true that follows reports that something
    // was sent.
    socialNetwork().askRequest(friendIds);
    return true;
}

} // namespace zun
