#pragma once

#include "platform/ui/Control.h"

namespace platform {

/// One row of a List. A subclass holds the row's data and draws it; it takes touches on its box and its children.
class ItemRenderer : public Control {
public:
    bool selected() const { return _selected; }

    /// Shows this part of the row, where it stands, only while the row is picked.
    void setSelectedIcon(DisplayObjectPtr icon);

    DisplayObject* hitTest(Point point) override { return hitChildOrBox(point); }

private:
    friend class List;

    void setSelected(bool selected);

    DisplayObjectPtr _selectedIcon;
    bool _selected = false;
};

using ItemRendererPtr = std::shared_ptr<ItemRenderer>;

} // namespace platform
