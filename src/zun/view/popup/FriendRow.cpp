/*
 * Builds a friend's row from the layout it is given, and keeps the id for the picker to collect.
 */
#include "zun/view/popup/FriendRow.h"

#include "platform/display/TextField.h"
#include "zun/config/FontNames.h"
#include "zun/config/SceneNames.h"
#include "zun/utils/LayoutTool.h"

using namespace platform;

namespace zun {

namespace {

constexpr Point ROW_SIZE{538, 105};

} // namespace

FriendRow::FriendRow(std::string_view layoutName, const FriendRecord& person) : _friendId(person.id) {
    const auto view = LayoutTool::build(layoutName, SceneNames::COMMON);
    addChild(view);
    setSize(ROW_SIZE.x, ROW_SIZE.y);
    // The item renderer shows this icon while the row is selected, so no code here handles the
    // tick.
    setSelectedIcon(view->child("checkbox"));

    const auto name = view->child<TextField>("nameText");
    name->setFontName(FontNames::POPUP_TEXT_FONT);
    name->setText(person.name);
}

} // namespace zun
