#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace socialTemplate {

/// Cuts an amount toward zero. One that is too large stops at the limit: wrapping would turn a fortune into a debt.
inline int toCount(double amount) {
    constexpr double LIMIT = std::numeric_limits<int>::max();
    return std::isnan(amount) ? 0 : static_cast<int>(std::clamp(amount, -LIMIT, LIMIT));
}

} // namespace socialTemplate
