/*
 * Pins down the loose conversions and defaults of the data helpers, together with string padding,
 * counters, events, shuffling and the cookie store. The expected values record where the helpers
 * differ from plain C++ parsing, above all for null, NaN and text that is only partly a number.
 * The last two groups run on a host, because shuffling and cookies are tested on HostedTest.
 */
#include "utils/DataUtils.h"

#include "platform/core/Number.h"
#include "support/HostedTest.h"
#include "utils/Collections.h"
#include "utils/FlashCookies.h"
#include "utils/FrameworkEvent.h"
#include "utils/Stats.h"
#include "utils/StringUtil.h"

#include <cmath>

using namespace platform;
using namespace utils;
using testing::NanSensitiveDoubleEq;

namespace {

Value holding(const Value& value) {
    return Value::map({{"key", value}});
}

TEST(DataUtils, NumbersAreReadFromTheFrontOfTheText) {
    // The whole number and the real one are read by different rules. "0x1F" is hexadecimal only
    // for the first, while the second stops at the x and gives 0. "1e3" is the reverse: 1 and
    // 1000. 3e9 wraps around in 32 bits: 3000000000 - 4294967296 = -1294967296. A list is read by
    // its first number.
    const std::tuple<Value, int, double> cases[] = {
        {3.9, 3, 3.9},
        {"12px", 12, 12},
        {" -7", -7, -7},
        {"0x1F", 31, 0},
        {"1e3", 1, 1000},
        {1e21, 1, 1e21},
        {3e9, -1294967296, 3e9},
        {Value::list({5, 6}), 5, 5},
        {"nan", 0, NOT_A_NUMBER},
        {"inf", 0, NOT_A_NUMBER},
        {"", 0, NOT_A_NUMBER},
        {true, 0, NOT_A_NUMBER},
        {nullptr, 0, NOT_A_NUMBER},
    };
    for (const auto& [value, whole, real] : cases) {
        // The default of 9 never shows up here, because the key is present in each case.
        // Unreadable values give 0 or NaN instead.
        EXPECT_EQ(DataUtils::intValue(holding(value), "key", 9), whole) << value;
        EXPECT_THAT(DataUtils::numberValue(holding(value), "key", 9), NanSensitiveDoubleEq(real)) << value;
    }
    EXPECT_EQ(DataUtils::numberValue(nullptr, "key", 2), 2);
}

TEST(DataUtils, NullIsAValueAndAMistypedListIsAnError) {
    const Value fallback = Value::list({1, 2});
    // The key exists, so its null is returned and the default is not used.
    EXPECT_TRUE(DataUtils::safeValue(holding(nullptr), "key", 5).isNull());
    EXPECT_TRUE(DataUtils::arrayValue(holding(nullptr), "key", fallback).isNull());
    // Only the text "true" is stored here, and text does not count as a boolean.
    EXPECT_FALSE(DataUtils::booleanValue(holding("true"), "key"));
    // One coordinate is too few, so the fallback is taken. A third one is ignored.
    EXPECT_EQ(DataUtils::pointValue(holding(Value::list({3})), "key", fallback), (Point{1, 2}));
    EXPECT_EQ(DataUtils::pointValue(holding(Value::list({3, 4, 5})), "key", fallback), (Point{3, 4}));
    EXPECT_FALSE(DataUtils::pointValue(holding(nullptr), "key"));
    EXPECT_THROW(DataUtils::arrayValue(holding("text"), "key"), std::runtime_error);
}

TEST(DataUtils, DefaultsAreLeftOutOfARecord) {
    const Value record = Value::map();
    // The text "1" equals the default 1 in a loose comparison and is dropped. So are an absent
    // value, a zero and NaN, which leaves 0.1 as the only entry.
    DataUtils::setValueIfNotDefault(record, "loose", "1", 1);
    DataUtils::setValueIfNotDefault(record, "absent", {});
    DataUtils::setIntIfNotDefault(record, "zero", 0);
    DataUtils::setNumberIfNotDefault(record, "nan", NOT_A_NUMBER);
    DataUtils::setNumberIfNotDefault(record, "small", 0.1);
    EXPECT_THAT(record.entries(), testing::ElementsAre(Value::Entry("small", 0.1)));
}

TEST(StringUtil, PadsButNeverCuts) {
    EXPECT_EQ(StringUtil::constSizeStringFromNumber(7, 4, "0"), "0007");
    EXPECT_EQ(StringUtil::constSizeStringFromNumber(12345, 4, "0"), "12345");
    // The padding goes in front of the sign, as the number is treated as text.
    EXPECT_EQ(StringUtil::constSizeStringFromNumber(-5, 3, "0"), "0-5");
    // Of the three stars the odd one goes to the left.
    EXPECT_EQ(StringUtil::constSizeStringFromNumber(7, 4, "*", "center"), "**7*");
    EXPECT_EQ(StringUtil::constSizeStringFromNumber(7, 2, " ", "left"), "7 ");
    EXPECT_THROW(StringUtil::constSizeStringFromNumber(7, 2, " ", "top"), std::invalid_argument);
}

TEST(Stats, ACounterIsNaNUntilItsFirstWriteAndThenKeepsWhatItIsToldToKeep) {
    Stats stats;
    EXPECT_TRUE(std::isnan(stats.getStatValue("moves")));
    // The first addition counts from 0 although the counter read as NaN before, and the step is 1
    // if none is given.
    EXPECT_EQ(stats.addStatValue("moves"), 1);
    EXPECT_EQ(stats.addStatValue("moves", 2), 3);
    EXPECT_EQ(stats.setMaxStatValue("longestChain", 4), 4);
    // A maximum ignores smaller values and a minimum larger ones, but a plain set overwrites
    // either, with 0 by default.
    EXPECT_EQ(stats.setMaxStatValue("longestChain", 2), 4);
    EXPECT_EQ(stats.setMinStatValue("shortestTurn", 5), 5);
    EXPECT_EQ(stats.setMinStatValue("shortestTurn", 7), 5);
    EXPECT_EQ(stats.setStatValue("longestChain"), 0);
    EXPECT_EQ(stats.getStatValue("longestChain"), 0);
}

TEST(FrameworkEvent, AClonesTableIsTheOriginalsUntilThatIsDisposed) {
    const Value table = Value::map();
    FrameworkEvent event("sound_play", false, true, table);
    const FrameworkEvent clone = event.cloneEvent();
    // Added after the cloning and still seen by the clone, since both events hold the same table
    // as the caller.
    event.addParameter("sound_param_name", "bell");

    EXPECT_EQ(table["sound_param_name"], "bell");
    EXPECT_EQ(clone.getParameter("sound_param_name"), "bell");
    EXPECT_TRUE(clone.cancelable());
    EXPECT_TRUE(clone.getParameter("sound_param_id").isAbsent());

    // Disposing lets go of the table without emptying it, so the clone keeps its parameters.
    event.dispose();
    EXPECT_FALSE(event.hasParameter("sound_param_name"));
    EXPECT_TRUE(clone.hasParameter("sound_param_name"));
}

using Shuffle = test::HostedTest;

TEST_F(Shuffle, GivesEveryOrderAboutEquallyOften) {
    std::map<std::vector<int>, int> seen;
    for (int round = 0; round < 6000; ++round) {
        std::vector list{1, 2, 3};
        VectorUtils::shuffleVector(list);
        ++seen[list];
    }
    // All 3! = 6 orders must turn up, each about 6000 / 6 = 1000 times. The margin of 120 is some
    // four standard deviations, as one is about 29.
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, times] : seen)
        EXPECT_NEAR(times, 1000, 120);
}

using Cookies = test::HostedTest;

TEST_F(Cookies, TheFirstStoreTakesEveryWriteAtOnce) {
    FlashCookies::init("first");
    // A second init() is ignored: the data goes to "first", and "second" is never created.
    FlashCookies::init("second");
    FlashCookies::setData("ratio", NOT_A_NUMBER);
    // The store is read right after setData(), with no flush between. JSON has no NaN, so it is
    // written as null.
    EXPECT_EQ(host.stores().read("first"), R"({"ratio":null})");
    EXPECT_FALSE(host.stores().exists("second"));

    FlashCookies::clear();
    EXPECT_TRUE(FlashCookies::data("ratio").isAbsent());
    EXPECT_EQ(FlashCookies::size(), 0u);

    // A write that the store refuses comes back to the caller as an exception.
    host.stores().setFailing(true);
    EXPECT_THROW(FlashCookies::setData("key", 1), std::runtime_error);
}

} // namespace
