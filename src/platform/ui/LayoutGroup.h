#pragma once

#include "platform/ui/Control.h"

namespace platform {

/// A container that can have a layout place its children. It neither clips them nor takes touches on its empty area.
class LayoutGroup : public Control {
public:
    void setLayout(std::unique_ptr<Layout> layout);

protected:
    Point contentSize() const override;
    void arrange() override;
    void onChildrenChanged() override { rearrange(); }

private:
    std::unique_ptr<Layout> _layout;
    Point _laidOutSize;
};

using LayoutGroupPtr = std::shared_ptr<LayoutGroup>;

} // namespace platform
