/*
 * Keeps named numbers in a map. Writes go through one helper that creates a missing counter with a
 * starting value chosen by the caller, while reads leave the map as it is.
 */
#include "utils/Stats.h"

#include "platform/core/Number.h"

#include <algorithm>

namespace utils {

double Stats::addStatValue(std::string_view name, double delta) {
    return counter(name, 0) += delta;
}

double Stats::setStatValue(std::string_view name, double value) {
    return counter(name, value) = value;
}

// A missing counter starts at the value itself, not at 0, so a first write of -5 gives -5.
double Stats::setMaxStatValue(std::string_view name, double value) {
    return setStatValue(name, std::max(counter(name, value), value));
}

double Stats::setMinStatValue(std::string_view name, double value) {
    return setStatValue(name, std::min(counter(name, value), value));
}

double Stats::getStatValue(std::string_view name) const {
    const auto found = _counters.find(name);
    return found == _counters.end() ? platform::NOT_A_NUMBER : found->second;
}

// An existing counter keeps its value and the initial one is ignored. The reference stays valid
// when other counters are added.
double& Stats::counter(std::string_view name, double initial) {
    return _counters.try_emplace(std::string(name), initial).first->second;
}

} // namespace utils
