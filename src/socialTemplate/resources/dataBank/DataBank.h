#pragma once

#include "socialTemplate/resources/ResourceItem.h"

#include <map>

namespace socialTemplate {

/// The items of one owner, filed by type and by behaviour. It only keeps them: the rules and the reports are the
/// ResourceManager's. Lists are in the order of adding.
class DataBank {
public:
    void add(const ResourceItemPtr& item);
    /// False when the item is not held.
    bool remove(const ResourceItemPtr& item);

    /// The value of a collectible's item, or the number of instances.
    int count(const ResourceDescription& description) const;
    /// A collectible's item or the oldest instance; null when there is none.
    ResourceItemPtr firstOfType(std::string_view typeId) const;
    /// Nothing for a type that never had an item.
    std::optional<ItemList> ofType(std::string_view typeId) const;
    ItemList withBehavior(std::string_view behaviorName) const;
    ResourceItemPtr byUid(std::string_view uid) const;
    /// The instances, then the collectibles.
    ItemList all() const;
    /// From type id to the sum of the values of its items.
    platform::Value summary() const;

private:
    ItemList _items;
    std::map<std::string, ItemList, std::less<>> _resourceItems;
    std::map<std::string_view, ItemList> _resourceItemsByBehavior;
};

} // namespace socialTemplate
