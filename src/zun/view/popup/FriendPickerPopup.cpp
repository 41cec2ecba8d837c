/*
 * Offers the friends who may be asked, lets one box pick all or none of them, and hands the picked
 * ids to send() of the derived popup. The constructor needs the list built before it sets the text
 * and picture for an empty one, since they show only if no row was added.
 */
#include "zun/view/popup/FriendPickerPopup.h"

#include "zun/config/FontNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/manager/LanguageManager.h"
#include "zun/view/ZUNTheme.h"
#include "zun/view/popup/FriendRow.h"

#include <fmt/format.h>

#include <algorithm>

using namespace platform;

namespace zun {

namespace {

constexpr Point TICK_BOX_SIZE{256, 100};
constexpr Point SEND_BUTTON_SIZE{227, 100};
constexpr Point LIST_SIZE{680, 460};
constexpr double ROW_GAP = 1;

} // namespace

FriendPickerPopup::FriendPickerPopup(const Look& look, const std::vector<std::string>& idsServedToday) {
    createPopup(look.layout);
    registerCloseButton();
    createTickBox(look.selectAllKey);
    addGreenButton(group("inviteButton"), SEND_BUTTON_SIZE, &FriendPickerPopup::onSendHandler);
    registerHeadPopupText();
    createList(look, idsServedToday);

    TextField& lackText = textField("lackText");
    lackText.setFontName(FontNames::BLUE_BUTTON_FONT);
    lackText.setText(LanguageManager::byKey(look.lackTextKey));
    lackText.setVisible(_list->rows().empty());
    group("lackPicture").setVisible(lackText.visible());
}

void FriendPickerPopup::createTickBox(std::string_view labelKey) {
    Sprite& box = group("selectAllButton");
    setBodyText("selectAllButton/label", LanguageManager::byKey(labelKey));
    _tick = box.child("checkbox");
    addButton(box, TICK_BOX_SIZE, &FriendPickerPopup::onSelectAllHandler);
}

void FriendPickerPopup::createList(const Look& look, const std::vector<std::string>& idsServedToday) {
    _list = group("slotContainer").add<List>(ZUNTheme::GIFT_SROLLER_BLUE, ROW_GAP);
    _list->setSize(LIST_SIZE.x, LIST_SIZE.y);
    _list->setAllowMultipleSelection(true);
    // A friend gets a row only with the game installed and an id not served today; addRow decides
    // which kind of row it is.
    for (const auto& person : GlobalConfig::userModel().friends)
        if (person.installed && std::ranges::find(idsServedToday, person.id) == idsServedToday.end())
            look.addRow(*_list, person);
    _list->selectAll();
}

void FriendPickerPopup::onSelectAllHandler() {
    // The tick's visibility is itself the state of the box: a hidden tick appears and picks all
    // rows, a shown one vanishes and clears them.
    _tick->setVisible(!_tick->visible());
    if (_tick->visible())
        _list->selectAll();
    else
        _list->clearSelection();
}

void FriendPickerPopup::onSendHandler() {
    // Without a network send() is not called and the popup closes; with one it stays open when
    // send() gives false.
    if (!requireNetwork() || send(pickedIds()))
        closeWith(CLOSE);
}

std::string FriendPickerPopup::pickedIds() const {
    std::vector<std::string> ids;
    for (const auto& row : _list->selectedRows<FriendRow>())
        ids.push_back(row->friendId());
    // The picked ids 12 and 34 become "12,34".
    return fmt::to_string(fmt::join(ids, ","));
}

} // namespace zun
