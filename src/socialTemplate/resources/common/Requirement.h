#pragma once

#include "socialTemplate/resources/common/Section.h"
#include "socialTemplate/resources/common/Target.h"

namespace socialTemplate {

/// A comparison that the amount held of one target must pass.
struct SingleRequirement : Target {
    static constexpr std::string_view TYPE_ID = "typeId";
    static constexpr std::string_view VALUE = "value";
    static constexpr std::string_view COMPARATOR = "comparator";

    double value = 0;
    OptionalText comparator;

    /// Nothing for an entry without a target.
    static std::optional<SingleRequirement> createFromObject(const platform::Value& entry,
                                                             std::string_view ownerUid = {});

    bool compare(double current) const;
};

/// Met when all of its entries are, and so always when it has none.
struct Requirement {
    std::vector<SingleRequirement> requirements;

    static Requirement createFromArray(const platform::Value::List& entries, std::string_view ownerUid = {});
};

} // namespace socialTemplate
