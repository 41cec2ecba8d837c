/*
 * Decides whether a condition fits a moment; an empty type list, unlike an absent one, fits only
 * ANY.
 */
#include "minigames/common/abilities/AbilityCondition.h"

#include <algorithm>

namespace minigames {

bool AbilityCondition::validate(std::string_view name, const Types& types) const {
    if (name != conditionName)
        return false;
    return !types || conditionType == "ANY" || std::ranges::count(*types, conditionType) > 0;
}

} // namespace minigames
