/*
 * Shows the inbox as a list of requests that can be accepted one by one or all together. Both ways
 * go through mustWait, which holds back gifts while the energy is full, and then through accept,
 * which answers an ask and takes the request out of the inbox. The list is filled once, so each
 * single accept also has to remove its own row.
 */
#include "zun/view/popup/MessagesPopup.h"

#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/LocalNotificationManager.h"
#include "zun/manager/popup/PopupFactory.h"
#include "zun/manager/remote/RemoteManager.h"
#include "zun/view/ZUNTheme.h"
#include "zun/view/popup/messageSlot/MessageSlot.h"

#include <algorithm>

using namespace platform;

namespace zun {

namespace {

constexpr Point ACCEPT_ALL_BUTTON_SIZE{227, 100};
constexpr Point LIST_SIZE{680, 405};
constexpr double ROW_GAP = 1;

/// A gift cannot be taken while the lives are full.
bool mustWait(const GiftModel& request) {
    return request.type == GlobalConfig::FB_REQ_TYPE_GIFT &&
           GlobalConfig::userModel().energy() >= GlobalConfig::MAX_ENERGY;
}

void accept(const GiftModel& request) {
    // An ask is answered before it is removed; a gift needs only the removal here.
    if (request.type == GlobalConfig::FB_REQ_TYPE_ASKFOR)
        socialNetwork().sendRequest(request.fromId, /*dontAddToSentIds=*/true);
    socialNetwork().removeGift(request.id);
}

void acceptAll() {
    // A copy, since accepting takes a request out of the inbox.
    const auto requests = socialNetwork().getGifts();
    // Decided before the loop, so the notice depends on the energy at the start. The loop asks
    // mustWait anew for each request, as accepting may change the energy; asks never wait.
    const bool wasFull = std::ranges::any_of(requests, [](const auto& request) { return mustWait(*request); });
    for (const auto& request : requests)
        if (!mustWait(*request))
            accept(*request);
    if (wasFull)
        PopupFactory::instance().openPopup(PopupNames::MESSAGES_LIVES_FULL_POPUP);
}

} // namespace

MessagesPopup::MessagesPopup() {
    createPopup(PopupNames::MESSAGES_POPUP);
    registerCloseButton();
    _acceptAllButton =
        addGreenButton(group("acceptAllButton"), ACCEPT_ALL_BUTTON_SIZE, &MessagesPopup::onAcceptAllHandler);
    registerHeadPopupText();
    createList();
}

void MessagesPopup::createList() {
    _list = group("slotContainer").add<List>(ZUNTheme::GIFT_SROLLER_BLUE, ROW_GAP);
    _list->setSize(LIST_SIZE.x, LIST_SIZE.y);
    _list->addListener(Event::CHANGE, this, &MessagesPopup::onSelectionChanged);
    for (const auto& request : socialNetwork().getGifts()) {
        MessageSlot& row = *_list->addRow<MessageSlot>(request);
        // Each row's listener holds a reference to that row, which must therefore stay in the list
        // for as long as it can send ACCEPT.
        row.addListener(MessageSlot::ACCEPT, this, [this, &row] { onAcceptHandler(row); });
    }
    showWhetherEmpty();
}

void MessagesPopup::showWhetherEmpty() {
    group("noMessages").setVisible(_list->rows().empty());
}

void MessagesPopup::onAcceptHandler(MessageSlot& row) {
    if (mustWait(row.request())) {
        closePopup();
        PopupFactory::instance().openPopup(PopupNames::MESSAGES_LIVES_FULL_POPUP);
    } else if (requireNetwork()) {
        accept(row.request());
        // The row's request is used before this point, because the reference may not outlive the
        // removal.
        _list->removeRow(row);
        showWhetherEmpty();
    }
    GameEventDispatcher::instance().dispatch(EventList::GIFT_NO_CHANGED);
}

void MessagesPopup::onAcceptAllHandler() {
    // Dropping the listener first means that a second tap cannot start another round while the
    // popup is closing.
    _acceptAllButton->removeListeners(this);
    if (socialNetwork().getGifts().empty())
        return;
    if (requireNetwork())
        acceptAll();
    closeWith(CLOSE);
}

// Touching the list while offline closes the popup.
void MessagesPopup::onSelectionChanged() {
    if (!LocalNotificationManager::instance().isOnline())
        closePopup();
}

} // namespace zun
