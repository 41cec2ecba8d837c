#pragma once

#include "platform/ui/ItemRenderer.h"
#include "zun/data/SocialRecords.h"

namespace zun {

/// A row of a FriendPickerPopup: a friend's name, with a tick while the row is picked.
class FriendRow : public platform::ItemRenderer {
public:
    const std::string& friendId() const { return _friendId; }

protected:
    FriendRow(std::string_view layoutName, const FriendRecord& person);

private:
    std::string _friendId;
};

/// The row of the gift popup.
class FriendSlot : public FriendRow {
public:
    explicit FriendSlot(const FriendRecord& person) : FriendRow("sendGiftSlot", person) {}
};

/// The row of the ask popup.
class SendAskSlot : public FriendRow {
public:
    explicit SendAskSlot(const FriendRecord& person) : FriendRow("sendAskSlot", person) {}
};

} // namespace zun
