/*
 * Lets a layout place the children and takes the size it returns as the content size; without one,
 * children stay put and are measured.
 */
#include "platform/ui/LayoutGroup.h"

namespace platform {

void LayoutGroup::setLayout(std::unique_ptr<Layout> layout) {
    _layout = std::move(layout);
    rearrange();
}

Point LayoutGroup::contentSize() const {
    return _layout ? _laidOutSize : Control::contentSize();
}

void LayoutGroup::arrange() {
    if (!_layout)
        return;
    auto items = children();
    // Works on a copy; objects that are no LayoutItem stay in.
    std::erase_if(items, [](const DisplayObjectPtr& child) {
        const auto* item = dynamic_cast<const LayoutItem*>(child.get());
        return item && !item->includeInLayout;
    });
    _laidOutSize = _layout->arrange(items, fixedSize());
}

} // namespace platform
