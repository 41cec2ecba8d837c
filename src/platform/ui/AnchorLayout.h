#pragma once

#include "platform/ui/Layout.h"

namespace platform {

/// Places each item by its AnchorData and leaves the others where they are.
class AnchorLayout : public Layout {
public:
    Point arrange(std::span<const DisplayObjectPtr> items, const FixedSize& size) const override;
};

} // namespace platform
