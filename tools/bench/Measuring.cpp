/*
 * Finds percentiles in a sorted copy, so the samples keep their order.
 */
#include "bench/Measuring.h"

#include <algorithm>
#include <cmath>

namespace bench {

double Samples::percentile(double percent) const {
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    // With 9 samples, 50 percent is 4.5, hence rank 5.
    const auto rank = static_cast<std::size_t>(std::ceil(percent * static_cast<double>(sorted.size()) / 100));
    return sorted.at(std::max<std::size_t>(rank, 1) - 1);
}

} // namespace bench
