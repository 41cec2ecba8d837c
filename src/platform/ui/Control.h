#pragma once

#include "platform/display/Sprite.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutItem.h"

namespace platform {

/// The base of the UI controls: a sprite whose size is a box, not a scale. Until it is given a width or a height, the
/// box follows the content. Controls arrange themselves at once, so positions and sizes can be read right after a
/// change.
class Control : public Sprite, public LayoutItem {
public:
    void setWidth(double width) override;
    void setHeight(double height) override;
    Rect localBounds() const override;

    /// Arranges the content anew, and the parent's too if that changes the box.
    void rearrange();

protected:
    const FixedSize& fixedSize() const { return _fixedSize; }

    virtual Point contentSize() const { return reachOf(children()); }
    virtual void arrange() {}

    /// For a hitTest() that takes touches on the whole box, whatever is drawn there.
    DisplayObject* hitBox(Point point);
    DisplayObject* hitChildOrBox(Point point);

private:
    FixedSize _fixedSize;
    Rect _arrangedBox;
    bool _arranging = false;
};

} // namespace platform
