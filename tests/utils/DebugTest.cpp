/*
 * Checks what the debug log writes to its two sinks, the system trace and the in-game console, and
 * when it throws. Context is a stack of named values that warnings print below their text. Each
 * test compares whole lists of lines, so an extra line fails it as surely as a missing one.
 */
#include "utils/Debug.h"

#include "platform/ui/Console.h"
#include "support/HostedTest.h"
#include "utils/ObjectTracer.h"

using namespace platform;
using namespace utils;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

using Logging = test::HostedTest;

TEST_F(Logging, TheMaskDropsLevelsButNeverAFailedAssertion) {
    // This line is dropped even before the mask is changed, so the info level is off by default.
    Debug::log("info", "AI", Debug::LOG_LEVEL_INFO);
    Debug::tagedLog("net", "normal");
    Debug::setLogLevel(Debug::LOG_DISABLE_ALL);
    Debug::error("masked");
    Debug::assertThat(true, "holds");
    // Written although everything is disabled. The assertion that holds leaves no line.
    Debug::assertThat(false, "broken");

    EXPECT_THAT(host.system().traceLines(), ElementsAre("[NET] normal", "errors Assertion fail: broken"));
}

TEST_F(Logging, AWarningReachesBothSinksWithItsContext) {
    {
        // The value is on the stack only until the end of the block, so the line "thinking" and
        // the last dump come without it.
        const Debug::ScopedInfo level("level", 7);
        Debug::warning("odd");
        EXPECT_EQ(Debug::dumpInfoToString(), "Additional data:\n'level': '7'");
    }
    Debug::logHtml("thinking", "AI", "AI");

    EXPECT_THAT(host.system().traceLines(),
                ElementsAre("WARNING: odd", "\tAdditional debug data:", "\t\t'level': '7'", "thinking"));
    // The console gets the same text under a channel and a style, without the "WARNING:" of the
    // trace.
    EXPECT_THAT(Console::instance().lines(),
                ElementsAre(FieldsAre("warnings", "odd", "warning", 0),
                            FieldsAre("warnings", "\t\tAdditional debug data:", "warning", 0),
                            FieldsAre("warnings", "\t\t'level': '7'", "warning", 0),
                            FieldsAre("AI", "thinking", "AI", 2)));
    EXPECT_EQ(Debug::dumpInfoToString(), "");
}

TEST_F(Logging, AnErrorThrowsOnlyWhenTheSettingAndTheCallerAgree) {
    EXPECT_NO_THROW(Debug::error("off"));
    // Both conditions are needed: this switch, and a caller that does not pass
    // LOG_DONT_THROW_ERROR. Failed assertions follow the switch too.
    Debug::setThrowExceptionOnError(true);
    EXPECT_NO_THROW(Debug::error("forbidden", Debug::LOG_LEVEL_CRITICAL, Debug::LOG_DONT_THROW_ERROR));
    EXPECT_THROW(Debug::error("raised"), std::runtime_error);
    EXPECT_THROW(Debug::assertThat(false, "failed"), std::runtime_error);
    // The line is written before the exception leaves, so the trace still names the error.
    EXPECT_TRUE(host.system().traced("ERROR: raised"));
}

TEST_F(Logging, ContextIsPoppedFromTheTopAndALineWithoutAClassCarriesNoMarkup) {
    Debug::pushInfo("operation", "parse");
    Debug::pushInfo("resourceTypeId", 12);
    Debug::pushInfo("state", "idle");
    // Takes away the two newest, "state" and "resourceTypeId", which leaves only "operation" for
    // the warning below.
    Debug::popInfo(2);
    Debug::logHtml("plain", "");
    Debug::warning("quiet", Debug::LOG_LEVEL_NORMAL);
    // Popping more than is there empties the stack, and popping an empty one does nothing.
    Debug::popInfo(5);
    Debug::popInfo();

    EXPECT_THAT(Console::instance().lines(),
                ElementsAre(FieldsAre("default", "plain", "", 0), FieldsAre("warnings", "quiet", "warning", 0),
                            FieldsAre("warnings", "\t\tAdditional debug data:", "warning", 0),
                            FieldsAre("warnings", "\t\t'operation': 'parse'", "warning", 0)));
    EXPECT_EQ(Debug::dumpInfoToString(), "");
}

TEST(ObjectTracer, IndentsNestedListsAndMaps) {
    // Each argument is numbered from 0, and each level of nesting indents by four spaces. Null
    // gets a line of its own, and no arguments give empty text.
    EXPECT_EQ(ObjectTracer::toStringObject({Value::map({{"a", Value::list({1, 2.5})}}), nullptr}),
              "0:  (Object) { \n"
              "    a =>  (Array) [ \n"
              "        0: 1 (int)\n"
              "        1: 2.5 (Number)\n"
              "    ]\n"
              "}\n"
              "1: null (null)\n");
    EXPECT_EQ(ObjectTracer::toStringObject({}), "");
}

} // namespace
