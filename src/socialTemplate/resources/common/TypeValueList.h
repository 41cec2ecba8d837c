#pragma once

#include "platform/core/Value.h"
#include "socialTemplate/resources/common/Target.h"

namespace socialTemplate {

/// An amount of one target.
struct SingleTypeValue : Target {
    static constexpr std::string_view TYPE_ID = "typeId";
    static constexpr std::string_view VALUE = "value";
    static constexpr std::string_view VARIABLE = "variable";
    static constexpr std::string_view TSC_FULL_TIME = "costFullTime";
    static constexpr std::string_view TSC_CONDITION_NAME = "condName";

    double value = 1;
    int timeSkipCostFullTime = 0;
    /// For the price of skipping a wait: the sibling transition that waits.
    std::string timeSkipCostConditionName;
    /// In a cost, the count held of this type stands in for the amount.
    std::string dynamicCostScalar;

    static bool isCurrencyFilter(const SingleTypeValue& entry);

    /// Copies the target and the amount, and nothing else.
    SingleTypeValue clone() const { return {{typeId, variable}, value}; }
    std::string toString() const;
};

/// The framework's one notation for amounts of things: costs, prices, packs and rewards.
class TypeValueList {
public:
    std::vector<SingleTypeValue> list;

    TypeValueList() = default;
    /// The owner is the machine whose variables the entries may name in short form.
    explicit TypeValueList(const platform::Value::List& entries, std::string_view ownerUid = {});

    /// Whether any entry was written as the price of skipping a wait.
    bool isDynamicTimeCost() const { return _isDynamicTimeCost; }

    /// A list of the entries' clones, so its amounts are all fixed.
    TypeValueList clone() const;
    /// Adds each amount to the first entry with the same target, or as a new entry at the end.
    void append(const TypeValueList* other);
    TypeValueList exclude(const TypeValueList& other) const;
    TypeValueList includeOnly(const TypeValueList& other) const;
    /// Merges the entries of each target into the first one.
    void simplify();
    void clean() { list.clear(); }

    /// The position of the first entry with that type id, or -1.
    int indexOf(std::string_view typeId) const;
    /// The type ids of all entries, joined by "|".
    std::string findTypeIds() const;
    /// The texts of all entries, joined by commas.
    std::string entriesText() const;
    std::string toString() const;

private:
    void addParsed(const platform::Value& entry, std::string_view ownerUid);
    void merge(SingleTypeValue entry);
    bool names(const Target& target) const;

    bool _isDynamicTimeCost = false;
};

} // namespace socialTemplate
