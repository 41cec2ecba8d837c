#pragma once

#include "socialTemplate/resources/ResourceDescription.h"

namespace socialTemplate {

using DescriptionList = std::vector<const ResourceDescription*>;

/// Owns the descriptions, and finds them by type id, by behaviour and by alias. Lists are in the order of adding.
class DescriptionIndex {
public:
    DescriptionIndex();

    /// A description whose type id is taken is reported, and replaces the earlier one in every lookup.
    void add(std::unique_ptr<const ResourceDescription> description);

    const ResourceDescription* byTypeId(std::string_view typeId) const;
    /// The stored list itself; null for a name that is not one of the BehaviorNames.
    DescriptionList* byBehavior(std::string_view behaviorName);
    DescriptionList byAlias(std::string_view alias) const;
    DescriptionList all() const;

private:
    void unlist(const ResourceDescription* description);

    /// Replaced descriptions stay here, since items may still refer to them.
    std::vector<std::unique_ptr<const ResourceDescription>> _owned;
    std::map<std::string, const ResourceDescription*, std::less<>> _itemsDescriptions;
    std::map<std::string_view, DescriptionList> _itemsDescriptionsByBehavior;
    std::map<std::string, DescriptionList, std::less<>> _byAlias;
};

} // namespace socialTemplate
