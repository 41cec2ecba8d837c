#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace utils {

/// Knuth's subtractive generator: a seed gives the same sequence on every device. A seed and its negation are alike.
class Random {
public:
    explicit Random(std::int32_t seed);

    std::int32_t seed() const { return _seed; }

    /// 0 to 2147483646.
    std::int32_t nextInt();
    /// In [0, 1).
    double nextNumber();
    /// One of the ten tenths from 0 to 0.9, and nothing in between.
    double random();
    /// 0 to max - 1. Throws when max is negative.
    std::int32_t nextMax(std::int32_t max);
    /// min to max - 1. Throws when min is greater than max.
    std::int32_t nextMinMax(std::int32_t min, std::int32_t max);
    /// Appends that many bytes. Throws without a buffer.
    void nextBytes(std::vector<std::uint8_t>* buffer, int count);

private:
    static constexpr int TABLE_SIZE = 55;
    static constexpr int LAG = 21;

    double nextLargeRangeNumber();

    std::int32_t _seed;
    /// Counted from 1.
    std::array<std::int32_t, TABLE_SIZE + 1> _table{};
    int _first = 0;
    int _second = LAG;
};

} // namespace utils
