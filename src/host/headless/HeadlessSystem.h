#pragma once

#include "platform/core/System.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace host {

/// A system that repeats exactly: a wall clock that moves with the frames, a seeded random source, a recorded trace.
class HeadlessSystem : public platform::System {
public:
    /// 15 January 2024, noon. Days are counted in UTC.
    static constexpr double DEFAULT_START_TIME = 1705320000000;

    explicit HeadlessSystem(std::uint32_t seed = 1, double startTime = DEFAULT_START_TIME);

    double now() const override;
    int dayOfMonth() const override;
    double random() override;
    void trace(std::string_view line) override;

    /// Makes the wall clock jump; it runs on from there.
    void setNow(double milliseconds);
    void setSeed(std::uint32_t seed) { _generator.seed(seed); }

    const std::vector<std::string>& traceLines() const { return _traceLines; }
    /// Whether any line so far contains the text.
    bool traced(std::string_view text) const;
    void clearTrace() { _traceLines.clear(); }

private:
    std::mt19937 _generator;
    double _startTime;
    std::vector<std::string> _traceLines;
};

} // namespace host
