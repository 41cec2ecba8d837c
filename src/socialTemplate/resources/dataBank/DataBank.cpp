/*
 * Files each item three times: in one list in the order of adding, under its type id, and under
 * each available behaviour its description has. Every lookup reads just one of these, so add and
 * remove have to change all three together. Lists are handed out as copies, which later changes to
 * the bank do not touch.
 */
#include "socialTemplate/resources/dataBank/DataBank.h"

#include "socialTemplate/resources/ResourceDescription.h"
#include "utils/Collections.h"

#include <algorithm>

using namespace platform;
using utils::VectorUtils::removeFromVector;

namespace socialTemplate {

void DataBank::add(const ResourceItemPtr& item) {
    _items.push_back(item);
    _resourceItems[item->typeId()].push_back(item);
    // Behaviours are looked at only here, so an item stays filed under those its description had
    // when it was added.
    for (const std::string_view behavior : BehaviorNames::availableBehaviors)
        if (item->itemDescription()->hasBehavior(behavior))
            _resourceItemsByBehavior[behavior].push_back(item);
}

bool DataBank::remove(const ResourceItemPtr& item) {
    if (!removeFromVector(_items, item))
        return false;
    // A list that becomes empty stays in the map. From then on ofType gives an empty list instead
    // of nothing, and summary gives 0 for the type.
    removeFromVector(_resourceItems[item->typeId()], item);
    for (auto& [behavior, items] : _resourceItemsByBehavior)
        removeFromVector(items, item);
    return true;
}

int DataBank::count(const ResourceDescription& description) const {
    const auto found = _resourceItems.find(description.typeId());
    if (found == _resourceItems.end() || found->second.empty())
        return 0;
    // A collectible is one item carrying an amount, so an item of value 250 counts as 250, while
    // three instances of another type count as 3.
    return description.collectible() ? found->second.front()->value() : static_cast<int>(found->second.size());
}

ResourceItemPtr DataBank::firstOfType(std::string_view typeId) const {
    const auto found = _resourceItems.find(typeId);
    return found == _resourceItems.end() || found->second.empty() ? nullptr : found->second.front();
}

std::optional<ItemList> DataBank::ofType(std::string_view typeId) const {
    const auto found = _resourceItems.find(typeId);
    return found == _resourceItems.end() ? std::nullopt : std::optional(found->second);
}

ItemList DataBank::withBehavior(std::string_view behaviorName) const {
    const auto found = _resourceItemsByBehavior.find(behaviorName);
    return found == _resourceItemsByBehavior.end() ? ItemList() : found->second;
}

ResourceItemPtr DataBank::byUid(std::string_view uid) const {
    const auto found = std::ranges::find_if(_items, [uid](const auto& item) { return item->uid() == uid; });
    return found == _items.end() ? nullptr : *found;
}

ItemList DataBank::all() const {
    ItemList items = _items;
    // Stable, so both groups keep the order of adding: collectible A, then B and C, comes out as
    // B, C, A. An item without a description goes with the instances.
    std::ranges::stable_partition(
        items, [](const auto& item) { return !item->itemDescription() || !item->itemDescription()->collectible(); });
    return items;
}

Value DataBank::summary() const {
    const Value sums = Value::map();
    for (const auto& [typeId, items] : _resourceItems) {
        double sum = 0;
        for (const auto& item : items)
            sum += item->value();
        sums.set(typeId, sum);
    }
    return sums;
}

} // namespace socialTemplate
