#pragma once

#include "platform/ui/ItemRenderer.h"
#include "platform/ui/ScrollContainer.h"

namespace platform {

/// A scrolling column of rows. A tap on a row picks it, unless it falls on one of the row's own buttons.
/// Every change of the selection sends Event::CHANGE.
class List : public ScrollContainer {
public:
    explicit List(std::string_view scrollBarStyle = {}, double gap = 0);

    /// Creates a row and puts it at the end.
    template <std::derived_from<ItemRenderer> Row, class... Args>
    std::shared_ptr<Row> addRow(Args&&... args) {
        return content().add<Row>(std::forward<Args>(args)...);
    }
    /// Disposes the row; those below it move up.
    void removeRow(ItemRenderer& row);

    template <class Row = ItemRenderer>
    std::vector<std::shared_ptr<Row>> rows() const {
        return rowsAs<Row>(content().children());
    }

    /// When on, a tap adds its row to the selection or takes it out.
    void setAllowMultipleSelection(bool allow) { _allowMultipleSelection = allow; }
    /// In the order in which they were picked.
    template <class Row = ItemRenderer>
    std::vector<std::shared_ptr<Row>> selectedRows() const {
        return rowsAs<Row>(_selection);
    }
    void selectAll() { select(rows()); }
    void clearSelection() { select({}); }

protected:
    void onTap(const TouchEvent& touch) override;

private:
    template <class Row, class Objects>
    static std::vector<std::shared_ptr<Row>> rowsAs(const Objects& objects) {
        std::vector<std::shared_ptr<Row>> rows;
        for (const auto& object : objects) {
            if (auto row = std::dynamic_pointer_cast<Row>(object))
                rows.push_back(std::move(row));
        }
        return rows;
    }

    void pick(const ItemRendererPtr& row);
    void select(std::vector<ItemRendererPtr> selection);

    std::vector<ItemRendererPtr> _selection;
    bool _allowMultipleSelection = false;
};

using ListPtr = std::shared_ptr<List>;

} // namespace platform
