#pragma once

#include "platform/ui/List.h"
#include "zun/view/base/BasePopup.h"

namespace zun {

struct FriendRecord;

/// The base of the ask and gift popups: the friends who have the game and have not had such a request today, all
/// picked at first, above a "Select All" box and a send button.
class FriendPickerPopup : public BasePopup {
protected:
    struct Look {
        std::string_view layout;
        std::string_view selectAllKey;
        std::string_view lackTextKey;
        void (*addRow)(platform::List& list, const FriendRecord& person);
    };

    FriendPickerPopup(const Look& look, const std::vector<std::string>& idsServedToday);

    /// Takes the ids of the picked friends joined by commas, which is empty when nobody is picked.
    /// Gives whether the popup has done its job and may close.
    virtual bool send(std::string_view friendIds) = 0;

private:
    void createTickBox(std::string_view labelKey);
    void createList(const Look& look, const std::vector<std::string>& idsServedToday);
    void onSelectAllHandler();
    void onSendHandler();
    std::string pickedIds() const;

    platform::ListPtr _list;
    platform::DisplayObjectPtr _tick;
};

} // namespace zun
