/*
 * Evaluates a comparison whose operator arrives as text, and supplies a flat skip price.
 */
#include "utils/StateMachineUtils.h"

#include "utils/Debug.h"

namespace utils::StateMachineUtils {

// A NaN on either side fails every comparator except "!=".
bool check(std::optional<std::string_view> comparator, double value, double target) {
    if (!comparator || comparator == ">=")
        return value >= target;
    if (comparator == ">")
        return value > target;
    if (comparator == "<=")
        return value <= target;
    if (comparator == "<")
        return value < target;
    // Equality is exact, with no tolerance: 0.1 + 0.2 does not equal 0.3 here.
    if (comparator == "=" || comparator == "==")
        return value == target;
    if (comparator == "!=")
        return value != target;
    Debug::error("Invalid comparator.", Debug::LOG_LEVEL_IMPORTANT, Debug::LOG_DONT_THROW_ERROR);
    return false;
}

int getCostForSkipTime(int) {
    constexpr int SKIP_PRICE = 1009;
    return SKIP_PRICE;
}

} // namespace utils::StateMachineUtils
