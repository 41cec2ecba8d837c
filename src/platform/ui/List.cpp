/*
 * Turns taps on rows into a selection. Callers build a changed copy and hand it to select(), which
 * updates the rows and sends a single event, or does nothing if the selection is the same.
 */
#include "platform/ui/List.h"

#include "platform/display/TouchEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/LinearLayout.h"

namespace platform {

List::List(std::string_view scrollBarStyle, double gap) : ScrollContainer(scrollBarStyle) {
    auto layout = std::make_unique<LinearLayout>(LinearLayout::Direction::Vertical);
    layout->gap = gap;
    content().setLayout(std::move(layout));
}

void List::removeRow(ItemRenderer& row) {
    auto selection = _selection;
    // Comes before removeChild(), which may release the container's hold on the row.
    std::erase(selection, shared(&row));
    content().removeChild(&row, true);
    select(std::move(selection));
}

void List::onTap(const TouchEvent& touch) {
    if (dynamic_cast<const Button*>(touch.touched().get()))
        return;
    for (const auto& row : rows()) {
        if (row->contains(touch.touched().get()))
            return pick(row);
    }
}

void List::pick(const ItemRendererPtr& row) {
    auto selection = _allowMultipleSelection ? _selection : std::vector<ItemRendererPtr>();
    // Nothing erased means the row was not picked, so it is added. In single mode the copy starts
    // empty, so a tap never clears the row.
    if (std::erase(selection, row) == 0)
        selection.push_back(row);
    select(std::move(selection));
}

void List::select(std::vector<ItemRendererPtr> selection) {
    if (selection == _selection)
        return;
    // Clearing comes before setting, so that a row in both selections ends up selected.
    for (const auto& row : std::exchange(_selection, std::move(selection)))
        row->setSelected(false);
    for (const auto& row : _selection)
        row->setSelected(true);
    dispatch(Event::CHANGE);
}

} // namespace platform
