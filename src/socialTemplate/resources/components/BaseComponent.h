#pragma once

#include "platform/core/EventDispatcher.h"

namespace socialTemplate {

class ResourceItem;

/// A node of the small composite whose root is an item. Each can save its state as a record and restore it.
class BaseComponent : public platform::EventDispatcher {
public:
    ~BaseComponent() override;

    /// "comp::" and the class name: the key of this component's record within its item's.
    virtual std::string_view componentId() const = 0;

    /// The component's set-up, once it has been added to its item. The flag concerns components with a machine.
    virtual void creationInit([[maybe_unused]] bool subscribe = false) {}
    virtual platform::Value serialize() const { return nullptr; }
    virtual void deserialize(const platform::Value&) {}
    /// Throws unless it is overridden.
    virtual platform::Value::List dumpComponentStateMachines() const;

    void add(std::shared_ptr<BaseComponent> child);
    /// Releases a child, or this component itself, with all that hangs below it. Anything else is ignored.
    void remove(const BaseComponent* target);
    /// Null outside the list.
    BaseComponent* childAt(int index) const;

    BaseComponent* parent() const { return _parent; }
    /// Null before the component is added and after it is released.
    ResourceItem* resourceItem() const { return _resourceItem; }

protected:
    explicit BaseComponent(ResourceItem* root = nullptr) : _resourceItem(root) {}

    /// Runs on release, while the item is still known.
    virtual void dispose() {}

    const std::vector<std::shared_ptr<BaseComponent>>& children() const { return _children; }
    /// Empty without an item.
    std::string itemTypeId() const;
    /// Sends the event on the item's bus; without an item it goes nowhere.
    void announce(const platform::Event& event) const;
    void reportChange() const;

private:
    void release();

    BaseComponent* _parent = nullptr;
    ResourceItem* _resourceItem;
    std::vector<std::shared_ptr<BaseComponent>> _children;
};

} // namespace socialTemplate
