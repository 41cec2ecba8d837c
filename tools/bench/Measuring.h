#pragma once

#include "host/graphics/GlWindow.h"

#include <fmt/format.h>

#include <chrono>
#include <vector>

namespace bench {

/// The screen on which everything is measured.
inline constexpr host::Size SCREEN{768, 1024};
/// The index of a level with all six power-ups and no tutorial.
inline constexpr int BUSY_LEVEL = 32;

/// Measures the time on the wall since it was made.
class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Time::now() - _start).count(); }

private:
    using Time = std::chrono::steady_clock;

    Time::time_point _start = Time::now();
};

/// Measurements of one quantity.
class Samples {
public:
    void add(double value) { _values.push_back(value); }

    std::size_t count() const { return _values.size(); }
    /// By nearest rank. Throws when there are no samples.
    double percentile(double percent) const;
    double median() const { return percentile(50); }
    double highest() const { return percentile(100); }

private:
    std::vector<double> _values;
};

/// Tells of progress and details on the standard error, which leaves the output to the figures.
template <class... Args>
void note(fmt::format_string<Args...> format, Args&&... args) {
    fmt::print(stderr, "{}\n", fmt::format(format, std::forward<Args>(args)...));
}

} // namespace bench
