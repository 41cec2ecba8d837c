/*
 * Holds the generator to a fixed sequence, so that the same seed replays the same game, and counts
 * how many steps of the sequence each kind of draw uses up.
 */
#include "utils/Random.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

using testing::ElementsAre;
using utils::Random;

namespace {

// The draws stand in braces, which fixes their order from left to right.
std::vector<int> firstSteps(int seed) {
    Random random(seed);
    return {random.nextInt(), random.nextInt(), random.nextInt()};
}

TEST(Random, ASeedAndItsNegationGiveTheKnownSequence) {
    EXPECT_THAT(firstSteps(0), ElementsAre(1559595546, 1755192844, 1649316166));
    EXPECT_THAT(firstSteps(42), ElementsAre(1434747710, 302596119, 269548474));
    EXPECT_EQ(firstSteps(-42), firstSteps(42));
}

TEST(Random, RandomGivesTheTenTenthsOnly) {
    Random random(7);
    std::set<double> seen;
    for (int draw = 0; draw < 500; ++draw)
        seen.insert(random.random());
    // The set compares exactly, so each value must be the very double of its literal: 3 * 0.1
    // would not pass for 0.3.
    EXPECT_THAT(seen, ElementsAre(0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9));
}

TEST(Random, EachDrawTakesItsStepsAndARefusalNone) {
    using Limits = std::numeric_limits<std::int32_t>;
    // The lowest seed has no positive counterpart in 32 bits, so it is the edge case of ignoring
    // the sign.
    Random random(Limits::min());
    EXPECT_THROW(random.nextMax(-1), std::invalid_argument);
    EXPECT_THROW(random.nextMinMax(2, 1), std::invalid_argument);
    EXPECT_THROW(random.nextBytes(nullptr, 1), std::invalid_argument);
    EXPECT_EQ(random.nextMax(0), 0);
    EXPECT_EQ(random.nextMinMax(3, 3), 3);
    // The three accepted draws use four steps together, as many as the twin's four bytes. Had a
    // refusal used one, the next numbers would differ.
    random.nextMinMax(Limits::min(), Limits::max());

    std::vector<std::uint8_t> fourSteps;
    Random twin(Limits::min());
    twin.nextBytes(&fourSteps, 4);
    EXPECT_EQ(random.nextInt(), twin.nextInt());
}

} // namespace
