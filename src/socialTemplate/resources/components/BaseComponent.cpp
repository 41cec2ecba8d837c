/*
 * Maintains the component tree and its ties to the item. add() hands the item down, release()
 * takes a subtree apart from the leaves up, and announced events go out through the item's
 * dispatcher.
 */
#include "socialTemplate/resources/components/BaseComponent.h"

#include "socialTemplate/resources/ResourceItem.h"
#include "socialTemplate/resources/events/ResourceEvents.h"

#include <algorithm>

using namespace platform;

namespace socialTemplate {

BaseComponent::~BaseComponent() {
    // A child that somebody else still holds must not point back here.
    for (const auto& child : _children) {
        // Cleared first, so that the child's dispose() finds no item here, unlike after remove().
        child->_resourceItem = nullptr;
        child->release();
    }
}

Value::List BaseComponent::dumpComponentStateMachines() const {
    throw std::logic_error("Abstract function - need to be overwrite");
}

void BaseComponent::add(std::shared_ptr<BaseComponent> child) {
    child->_parent = this;
    // The item is copied once, so build the tree from the root down: a child added before its
    // parent has an item keeps null.
    child->_resourceItem = _resourceItem;
    _children.push_back(std::move(child));
}

void BaseComponent::remove(const BaseComponent* target) {
    if (target == this) {
        release();
        return;
    }
    const auto found = std::ranges::find(_children, target, &std::shared_ptr<BaseComponent>::get);
    if (found == _children.end())
        return;
    // Keeps the child alive until release() has finished, even if the list held the last other
    // reference.
    const auto child = *found;
    _children.erase(found);
    child->release();
}

BaseComponent* BaseComponent::childAt(int index) const {
    return index >= 0 && index < std::ssize(_children) ? _children[index].get() : nullptr;
}

std::string BaseComponent::itemTypeId() const {
    return _resourceItem ? _resourceItem->typeId() : "";
}

void BaseComponent::announce(const Event& event) const {
    if (_resourceItem && _resourceItem->eventDispatcher())
        _resourceItem->eventDispatcher()->dispatch(event);
}

void BaseComponent::reportChange() const {
    if (_resourceItem)
        announce(ComponentEvent::buildChangeEvent(*this));
}

void BaseComponent::release() {
    // The member list is already empty when the first child is released, so changes to it during a
    // child's dispose() cannot disturb the loop.
    for (const auto& child : std::exchange(_children, {}))
        child->release();
    _parent = nullptr;
    dispose();
    _resourceItem = nullptr;
}

} // namespace socialTemplate
