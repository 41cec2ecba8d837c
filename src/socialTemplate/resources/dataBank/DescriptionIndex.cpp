/*
 * Owns every description ever added and keeps three lookups of plain pointers into that store: by
 * type id, by behaviour and by alias. Adding under a type id already in use takes the earlier
 * description out of the lookups but not out of the store, so pointers handed out before stay
 * valid as long as the index lives.
 */
#include "socialTemplate/resources/dataBank/DescriptionIndex.h"

#include "utils/Debug.h"

#include <algorithm>

using namespace utils;

namespace socialTemplate {

DescriptionIndex::DescriptionIndex() {
    // Every known behaviour gets a list up front, so byBehavior gives an empty list for one that
    // nobody has, and null only for an unknown name.
    for (const std::string_view behavior : BehaviorNames::availableBehaviors)
        _itemsDescriptionsByBehavior.emplace(behavior, DescriptionList());
}

void DescriptionIndex::add(std::unique_ptr<const ResourceDescription> description) {
    const ResourceDescription* added = _owned.emplace_back(std::move(description)).get();
    // Has to be looked up before the assignment below overwrites the entry, or the earlier
    // description would stay in the behaviour and alias lists.
    if (const auto* replaced = byTypeId(added->typeId())) {
        Debug::error("There should be only one resource description with typeId: " + added->typeId());
        unlist(replaced);
    }

    _itemsDescriptions[added->typeId()] = added;
    for (auto& [behavior, list] : _itemsDescriptionsByBehavior)
        if (added->hasBehavior(behavior))
            list.push_back(added);
    // The count keeps a description that names the same alias twice from being listed twice.
    // Different descriptions may share an alias.
    for (const std::string& alias : added->aliasTypeIds())
        if (DescriptionList& list = _byAlias[alias]; std::ranges::count(list, added) == 0)
            list.push_back(added);
}

const ResourceDescription* DescriptionIndex::byTypeId(std::string_view typeId) const {
    const auto found = _itemsDescriptions.find(typeId);
    return found == _itemsDescriptions.end() ? nullptr : found->second;
}

DescriptionList* DescriptionIndex::byBehavior(std::string_view behaviorName) {
    const auto found = _itemsDescriptionsByBehavior.find(behaviorName);
    return found == _itemsDescriptionsByBehavior.end() ? nullptr : &found->second;
}

DescriptionList DescriptionIndex::byAlias(std::string_view alias) const {
    const auto found = _byAlias.find(alias);
    return found == _byAlias.end() ? DescriptionList() : found->second;
}

DescriptionList DescriptionIndex::all() const {
    DescriptionList descriptions;
    // The map is sorted, so the result is in the order of type ids.
    for (const auto& [typeId, description] : _itemsDescriptions)
        descriptions.push_back(description);
    return descriptions;
}

void DescriptionIndex::unlist(const ResourceDescription* description) {
    for (auto& [behavior, list] : _itemsDescriptionsByBehavior)
        std::erase(list, description);
    for (auto& [alias, list] : _byAlias)
        std::erase(list, description);
}

} // namespace socialTemplate
