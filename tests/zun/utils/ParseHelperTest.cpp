/*
 * Checks the helpers that format times and read flags.
 */
#include "zun/utils/ParseHelper.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace zun::ParseHelper;

TEST(ParseHelper, WritesTimes) {
    // Left-over milliseconds are dropped.
    EXPECT_EQ(msToTime(425'999), "07:05");
    // Full hours are dropped too: 3725 seconds are 62:05, shown as 02:05.
    EXPECT_EQ(secondsToTime(3725), "02:05");
    EXPECT_EQ(autoSecondsToTime(3599, "-"), "59-59");
    EXPECT_EQ(autoSecondsToTime(3725, SYMBOLS), "01h 02m 05s ");
}

TEST(ParseHelper, ReadsTheTextsFalseAndZeroAsFalse) {
    // Other texts, even "no", count as true.
    EXPECT_EQ(parseArrayBoolean(Value::list({"false", "0", "", 0, nullptr, "no", 2})),
              std::vector<bool>({false, false, false, false, false, true, true}));
}
