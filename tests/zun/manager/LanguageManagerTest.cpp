/*
 * Feeds the language manager with JSON, plain or compressed, and checks how a key turns into text:
 * parameters are filled in, references to other keys are joined and line breaks are converted.
 */
#include "zun/manager/LanguageManager.h"

#include "support/HostedTest.h"

using namespace platform;
using namespace zun;

namespace {

using Texts = test::HostedTest;

TEST_F(Texts, AreFilledBrokenIntoLinesAndJoined) {
    LanguageManager::init(R"({
        "twice": "${x} and ${x} but ${y}", "lines": "one\\ntwo<br>three", "empty": null, "number": 7,
        "a": "A$${b}", "b": "B$${c}", "c": "C$${d}", "d": "D$${e}", "e": "E",
        "two": "${y} $${e} $${e}", "gap": "[$${nowhere}]", "open": "$${e", "nested": "$${twice}"})");
    // A parameter is filled in once, so the second ${x} stays. References are followed three deep:
    // "a" takes in b, c and d and leaves $${e} standing. Text that comes in by reference gets no
    // parameters, as "nested" shows.
    const std::pair<const char*, const char*> cases[] = {
        {"twice", "1 and ${x} but ${y}"},
        {"lines", "one\ntwo\nthree"},
        {"a", "ABCD$${e}"},
        {"two", "${y} E $${e}"},
        {"gap", "[]"},
        {"open", "$${e"},
        {"nested", "${x} and ${x} but ${y}"},
        {"number", "7"},
        {"empty", "KEY:empty"},
        {"missing", "KEY:missing"},
        {"", "KEY:"},
    };
    host.system().clearTrace();
    for (const auto& [key, text] : cases)
        EXPECT_EQ(LanguageManager::byKey(key, Value::map({{"x", 1}})), text) << key;
    EXPECT_EQ(LanguageManager::byKey("missing", {}, /*silent=*/true), std::nullopt);
    EXPECT_THAT(host.system().traceLines(), testing::IsEmpty());
}

TEST_F(Texts, MayComeCompressedAndOutlastRubbish) {
    // One final block of nine bytes, stored as they are.
    const std::string deflateHeader("\x01\x09\x00\xf6\xff", 5);
    // The text is nine characters long, the length given in the header, so a change to it needs a
    // new header.
    LanguageManager::init(deflateHeader + R"({"k":"v"})");
    LanguageManager::init("neither JSON nor compressed");
    EXPECT_EQ(LanguageManager::byKey("k"), "v");
}

} // namespace
