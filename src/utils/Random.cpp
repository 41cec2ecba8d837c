/*
 * Fills a table from the seed, then makes each number by subtracting one table entry from another
 * and storing the result in place. Every draw comes from nextInt(), so adding, dropping or
 * reordering calls changes all that follows for that seed.
 */
#include "utils/Random.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace utils {
namespace {

constexpr std::int32_t MBIG = 2147483647;
constexpr std::int32_t MSEED = 161803398;
constexpr int MIXING_PASSES = 4;
constexpr int MIXING_OFFSET = 30;

/// The difference, wrapped at 32 bits and then lifted by MBIG when negative.
std::int32_t subtract(std::int32_t from, std::int32_t amount) {
    // Subtracts unsigned because signed overflow is undefined. For example, 5 - 8 gives -3, lifted
    // to 2147483644.
    const auto difference =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(from) - static_cast<std::uint32_t>(amount));
    return difference < 0 ? difference + MBIG : difference;
}

} // namespace

Random::Random(std::int32_t seed) : _seed(seed) {
    // Widened to 64 bits because the lowest 32-bit integer has no positive counterpart.
    auto previous = static_cast<std::int32_t>(MSEED - std::abs(std::int64_t{seed}));
    std::int32_t next = 1;
    _table[TABLE_SIZE] = previous;
    for (int i = 1; i < TABLE_SIZE; ++i) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on cover 1 to 54 once each;
        // slot 55 is set above.
        std::int32_t& entry = _table[LAG * i % TABLE_SIZE];
        entry = next;
        next = subtract(previous, next);
        previous = entry;
    }
    for (int pass = 0; pass < MIXING_PASSES; ++pass)
        for (int i = 1; i <= TABLE_SIZE; ++i)
            _table[i] = subtract(_table[i], _table[1 + (i + MIXING_OFFSET) % TABLE_SIZE]);
}

std::int32_t Random::nextInt() {
    // Both indices run from 1 to 55 and wrap, keeping their distance of 21.
    _first = _first % TABLE_SIZE + 1;
    _second = _second % TABLE_SIZE + 1;
    return _table[_first] = subtract(_table[_first], _table[_second]);
}

double Random::nextNumber() {
    return nextInt() * (1.0 / MBIG);
}

double Random::random() {
    return std::floor(nextNumber() * 10) / 10;
}

std::int32_t Random::nextMax(std::int32_t max) {
    if (max < 0)
        throw std::invalid_argument(R"(Argument "maxValue" must be positive.)");
    return nextMinMax(0, max);
}

std::int32_t Random::nextMinMax(std::int32_t min, std::int32_t max) {
    if (min > max)
        throw std::invalid_argument(R"(Argument "minValue" must be less than or equal to "maxValue".)");
    // Computed as a double, since the difference of two 32-bit integers can overflow. Equal bounds
    // give min but still use up a step.
    const double range = static_cast<double>(max) - min;
    const double share = range <= MBIG ? nextNumber() : nextLargeRangeNumber();
    // For 5 to 8 and a share of 0.5, 1.5 is cut to 1 and the result is 6.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(share * range) + min);
}

void Random::nextBytes(std::vector<std::uint8_t>* buffer, int count) {
    if (!buffer)
        throw std::invalid_argument(R"(Argument "buffer" cannot be null.)");
    for (int i = 0; i < count; ++i)
        buffer->push_back(static_cast<std::uint8_t>(nextInt()));
}

// One step has 31 bits; a second one supplies the sign that a wider range needs.
double Random::nextLargeRangeNumber() {
    double value = nextInt();
    if (nextInt() % 2 == 0)
        value = -value;
    // Shifts the signed value up to start at 0; the divisor is one more than the largest sum,
    // which keeps the result below 1.
    return (value + (MBIG - 1)) / (2.0 * MBIG - 1);
}

} // namespace utils
