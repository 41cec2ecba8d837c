#include "socialTemplate/resources/dataBank/DataBank.h"

#include "socialTemplate/resources/ResourceDescription.h"
#include "utils/Collections.h"

#include <algorithm>

using namespace platform;
using utils::VectorUtils::removeFromVector;

namespace socialTemplate {

void DataBank::add(const ResourceItemPtr& item) {
    _items.push_back(item);
    _byType[item->typeId()].push_back(item);
    for (const std::string_view behavior : BehaviorNames::availableBehaviors)
        if (item->itemDescription()->hasBehavior(behavior))
            _byBehavior[behavior].push_back(item);
}

bool DataBank::remove(const ResourceItemPtr& item) {
    if (!removeFromVector(_items, item))
        return false;
    removeFromVector(_byType[item->typeId()], item);
    for (auto& [behavior, items] : _byBehavior)
        removeFromVector(items, item);
    return true;
}

int DataBank::count(const ResourceDescription& description) const {
    const auto found = _byType.find(description.typeId());
    if (found == _byType.end() || found->second.empty())
        return 0;
    return description.collectible() ? found->second.front()->value() : static_cast<int>(found->second.size());
}

ResourceItemPtr DataBank::firstOfType(std::string_view typeId) const {
    const auto found = _byType.find(typeId);
    return found == _byType.end() || found->second.empty() ? nullptr : found->second.front();
}

std::optional<ItemList> DataBank::ofType(std::string_view typeId) const {
    const auto found = _byType.find(typeId);
    return found == _byType.end() ? std::nullopt : std::optional(found->second);
}

ItemList DataBank::withBehavior(std::string_view behaviorName) const {
    const auto found = _byBehavior.find(behaviorName);
    return found == _byBehavior.end() ? ItemList() : found->second;
}

ResourceItemPtr DataBank::byUid(std::string_view uid) const {
    const auto found = std::ranges::find_if(_items, [uid](const auto& item) { return item->uid() == uid; });
    return found == _items.end() ? nullptr : *found;
}

ItemList DataBank::all() const {
    ItemList items = _items;
    std::ranges::stable_partition(
        items, [](const auto& item) { return !item->itemDescription() || !item->itemDescription()->collectible(); });
    return items;
}

Value DataBank::summary() const {
    const Value sums = Value::map();
    for (const auto& [typeId, items] : _byType) {
        double sum = 0;
        for (const auto& item : items)
            sum += item->value();
        sums.set(typeId, sum);
    }
    return sums;
}

} // namespace socialTemplate
