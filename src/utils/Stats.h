#pragma once

#include <map>
#include <string>
#include <string_view>

namespace utils {

/// Named counters. A counter exists from its first write on, and every write returns its new value.
class Stats {
public:
    double addStatValue(std::string_view name, double delta = 1);
    double setStatValue(std::string_view name, double value = 0);
    double setMaxStatValue(std::string_view name, double value);
    double setMinStatValue(std::string_view name, double value);
    /// NaN for a counter that was never written.
    double getStatValue(std::string_view name) const;

private:
    double& counter(std::string_view name, double initial);

    std::map<std::string, double, std::less<>> _counters;
};

} // namespace utils
