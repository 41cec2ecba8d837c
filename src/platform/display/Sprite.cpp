/*
 * Keeps an ordered list of owned children and a plain back pointer from each child to its parent.
 * Adding and removing first bring list and pointer into agreement, then call onChildrenChanged(),
 * and last tell the moved subtree whether it is on the stage. Listeners may change the tree during
 * these steps, so the code holds shared pointers and walks copies of lists. Drawing goes from the
 * first child up, and hit testing from the last child down.
 */
#include "platform/display/Sprite.h"

#include "platform/core/FrameLoop.h"
#include "platform/display/Painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

// Lists a parent before its children, and the children in drawing order.
void collectTree(const DisplayObjectPtr& root, std::vector<DisplayObjectPtr>& objects) {
    objects.push_back(root);
    if (const auto* sprite = dynamic_cast<const Sprite*>(root.get())) {
        for (const auto& child : sprite->children())
            collectTree(child, objects);
    }
}

} // namespace

// Children that others still hold outlive the sprite and must not point back to it.
Sprite::~Sprite() {
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Sprite::addChild(DisplayObjectPtr child) {
    // The index is clamped to the number of children, so the largest one means the top.
    addChildAt(std::move(child), std::numeric_limits<int>::max());
}

void Sprite::addChildAt(DisplayObjectPtr child, int index) {
    if (!child)
        throw std::invalid_argument(fmt::format("A null child was added to \"{}\".", name()));
    if (child->_parent == this)
        return setChildIndex(child.get(), index);
    // A cycle of parents would make walks such as contains() endless.
    if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()); sprite && sprite->contains(this))
        throw std::invalid_argument(fmt::format("\"{}\" cannot be added to itself or a descendant.", child->name()));

    // Listeners of the removal could release the last other reference to this sprite.
    const auto pin = shared(this);
    child->removeFromParent();
    // A listener of the removal has found it another home.
    if (child->_parent)
        return;
    // Clamped only now, since the removal may have changed this list as well.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->_parent = this;
    onChildrenChanged();
    announceStageChanges(child);
}

void Sprite::removeChild(DisplayObject* child, bool dispose) {
    const int index = childIndex(child);
    if (index < 0)
        return;
    // The list may hold the last reference, so the child is kept here for the steps after the
    // erasure.
    const DisplayObjectPtr removed = childAt(index);
    FrameLoop::instance().keepUntilFrameEnd(removed);
    _children.erase(_children.begin() + index);
    // Cleared before the announcement, so that listeners find the child already detached.
    removed->_parent = nullptr;
    onChildrenChanged();
    announceStageChanges(removed);
    if (dispose)
        removed->dispose();
}

void Sprite::removeChildren(bool dispose) {
    const auto pin = shared(this);
    // Walks a copy, because each removal shortens the list. A child that a listener has already
    // taken away is passed over, and one added meanwhile stays.
    for (const auto& child : std::vector(_children))
        removeChild(child.get(), dispose);
}

DisplayObjectPtr Sprite::childAt(int index) const {
    return index >= 0 && index < numChildren() ? _children[static_cast<std::size_t>(index)] : nullptr;
}

int Sprite::childIndex(const DisplayObject* child) const {
    const auto found = std::ranges::find(_children, child, &DisplayObjectPtr::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    const int oldIndex = childIndex(child);
    if (oldIndex < 0)
        return;
    DisplayObjectPtr moved = childAt(oldIndex);
    _children.erase(_children.begin() + oldIndex);
    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C and then
    // gives B, C, A.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
    onChildrenChanged();
}

void Sprite::swapChildren(DisplayObject* first, DisplayObject* second) {
    const int firstIndex = childIndex(first);
    const int secondIndex = childIndex(second);
    if (firstIndex < 0 || secondIndex < 0)
        return;
    std::iter_swap(_children.begin() + firstIndex, _children.begin() + secondIndex);
    onChildrenChanged();
}

// Climbs from the object to the root, so the cost depends on depth and not on the number of
// children. Null gives false.
bool Sprite::contains(const DisplayObject* object) const {
    while (object && object != this)
        object = object->parent();
    return object == this;
}

// Records from the children themselves, even when an older recording exists. The clip rectangle is
// left out and applied in draw(), so it can still change while the sprite is flattened.
void Sprite::flatten() {
    const auto recording = std::make_shared<DrawList>();
    Painter painter(*recording);
    for (const auto& child : _children)
        painter.drawChild(*child);
    _flattened = recording;
}

void Sprite::unflatten() {
    _flattened = nullptr;
}

Rect Sprite::localBounds() const {
    std::optional<Rect> all;
    // Starts from the first child's bounds, so that the origin is not included unless a child
    // covers it.
    for (const auto& child : _children)
        all = all ? all->united(child->bounds()) : child->bounds();
    return all && _clipRect ? all->intersected(*_clipRect) : all.value_or(Rect{});
}

// Returns the topmost hit among the descendants and never the sprite itself, so empty space
// between children gives null.
DisplayObject* Sprite::hitTest(Point point) {
    if (!visible() || !touchable() || (_clipRect && !_clipRect->contains(point)))
        return nullptr;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        // The point is carried into the child's space. A transform without an inverse, such as a
        // scale of 0, leaves nothing to hit.
        const auto inverse = (*child)->transform().inverted();
        if (DisplayObject* hit = inverse ? (*child)->hitTest(inverse->apply(point)) : nullptr)
            return hit;
    }
    return nullptr;
}

// Children go first, from a copy, in case disposing of one changes the list.
void Sprite::dispose() {
    for (const auto& child : std::vector(_children))
        child->dispose();
    DisplayObject::dispose();
}

void Sprite::draw(Painter& painter) const {
    if (_clipRect)
        painter.clipTo(*_clipRect);
    if (_flattened)
        return painter.replay(*_flattened);
    for (const auto& child : _children)
        painter.drawChild(*child);
}

DisplayObjectPtr Sprite::firstChildNamed(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &DisplayObject::name);
    return found == _children.end() ? nullptr : *found;
}

void Sprite::throwMissingChild(std::string_view name) const {
    throw std::out_of_range(fmt::format("\"{}\" has no child \"{}\" of the expected kind.", this->name(), name));
}

void Sprite::announceStageChanges(const DisplayObjectPtr& root) {
    // Nothing changes for a subtree that was not announced on the stage and is not there now, so
    // building a tree off the stage skips the walk.
    if (!root->_announcedOnStage && !root->stage())
        return;
    // Listeners may rearrange the tree: each object reports where it stands when its turn comes.
    std::vector<DisplayObjectPtr> objects;
    collectTree(root, objects);
    for (const auto& object : objects)
        object->announceStageChange();
}

} // namespace platform
