#pragma once

#include "platform/ui/List.h"
#include "zun/view/base/BasePopup.h"

namespace zun {

class MessageSlot;

/// The inbox, as it is when the popup opens. Accepting a gift gives a life; accepting an ask sends one.
class MessagesPopup : public BasePopup {
public:
    MessagesPopup();

private:
    void createList();
    void showWhetherEmpty();
    void onAcceptHandler(MessageSlot& row);
    void onAcceptAllHandler();
    void onSelectionChanged();

    platform::ListPtr _list;
    platform::ButtonPtr _acceptAllButton;
};

} // namespace zun
