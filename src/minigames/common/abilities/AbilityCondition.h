#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace minigames {

/// A moment of play at which an ability's modifiers apply, and the block type that they are for.
struct AbilityCondition {
    using Types = std::optional<std::vector<std::string>>;

    std::string conditionName;
    std::string conditionType = "ANY";
    int conditionValue = 0;

    /// A moment that names no types at all fits every condition of its name.
    bool validate(std::string_view name, const Types& types) const;
    std::string toString() const { return "[" + conditionName + ":" + conditionType + "]"; }
};

} // namespace minigames
