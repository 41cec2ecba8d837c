#pragma once

#include <iterator>
#include <random>

namespace playtest {

/// Draws that are the same with every standard library, and that leave the game's own draws alone.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _generator(seed) {}

    std::uint32_t seed() { return static_cast<std::uint32_t>(_generator()); }
    /// From 0 to one less than the count.
    int below(std::integral auto count) { return static_cast<int>(seed() % static_cast<std::uint32_t>(count)); }
    bool oneIn(int count) { return below(count) == 0; }
    double between(double least, double most) { return least + (most - least) * seed() / std::mt19937::max(); }
    /// The items must not be empty.
    auto pick(const auto& items) { return std::begin(items)[below(std::size(items))]; }

private:
    std::mt19937 _generator;
};

} // namespace playtest
