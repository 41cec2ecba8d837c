/*
 * Pins down the conversions between text, numbers and dynamic values, and what the JSON, XML and
 * deflate readers accept. Most number tests are tables of input and expected result, where NaN
 * stands for text that gives no number. Readers report bad input through an empty result.
 */
#include "platform/core/Deflate.h"
#include "platform/core/Json.h"
#include "platform/core/Number.h"
#include "platform/core/Xml.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::NanSensitiveDoubleEq;

TEST(Numbers, ConvertToIntTowardZeroAndWrap) {
    // Fractions are cut toward zero and the rest wraps at 32 bits: 3e9 minus 4294967296 is
    // -1294967296. 1e300 is a multiple of that span, which leaves 0.
    const std::pair<double, int> cases[] = {{3.9, 3}, {-3.9, -3}, {NOT_A_NUMBER, 0}, {3e9, -1294967296}, {1e300, 0}};
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(toInt(number), expected) << number;
}

TEST(Numbers, PrintInTheirShortestForm) {
    const std::pair<double, const char*> cases[] = {
        {7, "7"},        {-0.0, "0"},    {-0.1, "-0.1"},     {1705320000000, "1705320000000"},
        {1e21, "1e+21"}, {1e-7, "1e-7"}, {1e-6, "0.000001"}, {NOT_A_NUMBER, "NaN"}};
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(numberText(number), expected);
}

TEST(Numbers, ParseByThreeRules) {
    struct Case {
        const char* text;
        double leadingInt, leadingNumber, whole;
    };
    const double none = NOT_A_NUMBER;
    // The columns differ on purpose. "0x1F" is hexadecimal for the integer and whole rules but
    // stops at the x for the leading number, and empty text is 0 only when read as a whole.
    const Case cases[] = {{" -7.5 ", -7, -7.5, -7.5}, {"12px", 12, 12, none},    {"0x1F", 31, 0, 31},
                          {"1e3", 1, 1000, 1000},     {".5", none, 0.5, 0.5},    {"", none, none, 0},
                          {"nan", none, none, none},  {"inf", none, none, none}, {"--1", none, none, none}};
    for (const Case& c : cases) {
        EXPECT_THAT(parseLeadingInt(c.text), NanSensitiveDoubleEq(c.leadingInt)) << c.text;
        EXPECT_THAT(parseLeadingNumber(c.text), NanSensitiveDoubleEq(c.leadingNumber)) << c.text;
        EXPECT_THAT(parseNumber(c.text), NanSensitiveDoubleEq(c.whole)) << c.text;
    }
}

TEST(Values, TellAMissingKeyFromANullOne) {
    const Value map = Value::map({{"empty", nullptr}});
    // A key that holds null counts as present, so the default 5 is not used.
    EXPECT_TRUE(map.get("empty", 5).isNull());
    EXPECT_EQ(map.get("other", 5), 5);
    // Looking inside an absent value gives another absent one, so a chain of keys needs no checks
    // in between.
    EXPECT_TRUE(map["other"]["deeper"].isAbsent());
}

TEST(Values, ShareListsAndMapsUntilCopiedDeeply) {
    const Value original = Value::map({{"stars", Value::list({true})}});
    const Value shallow = original.shallowCopy();
    const Value deep = original.deepCopy();
    // The inner list is shared with the shallow copy, which sees the push. The score goes into the
    // original's own map and so shows up in neither copy.
    original["stars"].push(false);
    original.set("score", 10);

    EXPECT_EQ(toJson(shallow), R"({"stars":[true,false]})");
    EXPECT_EQ(toJson(deep), R"({"stars":[true]})");
}

TEST(Json, KeepsOrderAndStaysReadable) {
    const std::string text = R"({"z":1,"a":[0.5,null,"é",false],"time":1705320000000})";
    EXPECT_EQ(toJson(parseJson(text).value_or(Value())), text);
    // NaN has no form in JSON and becomes null, while an entry with an absent value is left out.
    EXPECT_EQ(toJson(Value::map({{"nan", NOT_A_NUMBER}, {"absent", {}}})), R"({"nan":null})");
    // The text ends in the middle of a UTF-8 sequence, and the output must still be readable JSON.
    EXPECT_TRUE(parseJson(toJson("cut \xc3")));
}

TEST(Documents, DamagedOnesAreRefused) {
    // The last text has matching brackets and is refused for its depth of 50000 alone.
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string(50000, '[') + std::string(50000, ']')})
        EXPECT_FALSE(parseJson(text));
    EXPECT_FALSE(parseXml("<level><node></level>"));
    EXPECT_FALSE(parseXml(""));

    // The length is given because the data ends in a zero byte, which a plain C string would lose.
    const std::string packed("\x4b\x4c\x84\x03\x00", 5);
    EXPECT_EQ(inflateRaw(packed), std::string(11, 'a'));
    EXPECT_FALSE(inflateRaw(packed.substr(0, 3)));
}

} // namespace
} // namespace platform
