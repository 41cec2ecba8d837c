#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

class DrawList;

/// A group of display objects; the first child is drawn lowest. A removed child lives until the end of the frame.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Adds on top, taking the child from its old parent; a child of this sprite moves to the top.
    void addChild(DisplayObjectPtr child);
    void addChildAt(DisplayObjectPtr child, int index);

    /// Creates a child and adds it on top.
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto child = create<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Does nothing for null or for an object that is not a child.
    void removeChild(DisplayObject* child, bool dispose = false);
    void removeChildren(bool dispose = false);

    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Copy the list before a walk that can dispatch events or change it.
    const std::vector<DisplayObjectPtr>& children() const { return _children; }
    DisplayObjectPtr childAt(int index) const;
    /// -1 for an object that is not a child.
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* first, DisplayObject* second);
    /// True for the sprite itself and for every descendant.
    bool contains(const DisplayObject* object) const;

    /// The first direct child of that name; null when there is none or it is of another class.
    template <class T = DisplayObject>
    std::shared_ptr<T> findChild(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(firstChildNamed(name));
    }

    /// As findChild(), for a child that must exist: throws an error that names it.
    template <class T = DisplayObject>
    std::shared_ptr<T> child(std::string_view name) const {
        auto found = findChild<T>(name);
        if (!found)
            throwMissingChild(name);
        return found;
    }

    /// Nothing outside this rectangle of the sprite's own space is drawn or touched.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rect> rect) { _clipRect = rect; }

    /// Freezes the children's look until the next flatten() or unflatten(); they still take touches.
    void flatten();
    void unflatten();

    Rect localBounds() const override;
    DisplayObject* hitTest(Point point) override;
    void dispose() override;
    void draw(Painter& painter) const override;

protected:
    /// Runs after a child was added, removed or moved to another place in the order.
    virtual void onChildrenChanged() {}

private:
    DisplayObjectPtr firstChildNamed(std::string_view name) const;
    [[noreturn]] void throwMissingChild(std::string_view name) const;
    static void announceStageChanges(const DisplayObjectPtr& root);

    std::vector<DisplayObjectPtr> _children;
    std::optional<Rect> _clipRect;
    std::shared_ptr<const DrawList> _flattened;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace platform
