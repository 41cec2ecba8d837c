/*
 * Checks the small parsers and sums behind costs, requirements and rewards. A target text is split
 * into a resource or machine and a variable, and that pair decides which list entries belong
 * together when lists are merged or filtered. Requirements compare a held amount with a wanted
 * one, and rewards may grow with elapsed time.
 */
#include "../FrameworkTest.h"

#include "socialTemplate/resources/common/Reward.h"

using namespace platform;
using namespace socialTemplate;
using test::json;

namespace {

using ValueLists = test::FrameworkTest;

TEST_F(ValueLists, TargetsNameResourcesOrMachineVariables) {
    // A star at the end marks a variable, and the first dot after $ ends the machine name. Without
    // $ the owner is the machine. Rows that leave out the complaint must log nothing at all.
    const struct {
        std::string_view text, owner, typeId, variable, complaint;
    } cases[] = {
        {"a*b", "", "a*b", ""},
        {"$m1.a.b*", "", "m1", "a.b"},
        {"progress*", "q1", "q1", "progress"},
        {"progress*", "", "", "progress", "Owner UID is not declared"},
        {"$abc*", "q1", "", "$abc", "Can't extract machine name from gived resource name: '$abc*'."},
        {"$m1.*", "", "m1", "", "Can't extract variable name"},
    };
    for (const auto& [text, owner, typeId, variable, complaint] : cases) {
        host.system().clearTrace();
        EXPECT_THAT(Target::parse(text, owner), testing::FieldsAre(typeId, variable)) << text;
        EXPECT_TRUE(complaint.empty() ? host.system().traceLines().empty() : logged(complaint)) << text;
    }
}

TEST_F(ValueLists, ACloneHasOnlyFixedAmounts) {
    // A value given as text is kept as a scalar, while the amount itself stays 1. The second entry
    // has no typeId, so it is not listed, but its condName still makes the cost depend on time.
    const TypeValueList list(json(R"([{"typeId": "gold", "value": "5"}, {"condName": "wait"}])").items());
    ASSERT_EQ(list.toString(), "[TypeValueList]: [1*gold]");
    EXPECT_EQ(list.list[0].dynamicCostScalar, "5");
    EXPECT_TRUE(list.isDynamicTimeCost());
    EXPECT_TRUE(logged("ERROR: TypeId can't be empty."));

    EXPECT_EQ(list.clone().list[0].dynamicCostScalar, "");
    EXPECT_FALSE(list.clone().isDynamicTimeCost());
}

TEST_F(ValueLists, AreMergedAndFilteredByTypeAndVariable) {
    TypeValueList list(json(R"([{"typeId": "m"}, {"typeId": "x*", "value": 2}, {"typeId": "m", "value": 4}])").items(),
                       "m");
    const TypeValueList other(
        json(R"([{"typeId": "m", "value": 10}, {"typeId": "gems"}, {"typeId": "gems"}])").items());

    // Entries match on type and variable together, so m|x is not hit by m. The amounts kept are
    // those of list, and list itself stays unchanged.
    EXPECT_EQ(list.exclude(other).entriesText(), "[2*m|x]");
    EXPECT_EQ(list.includeOnly(other).entriesText(), "[1*m],[4*m]");
    // Appending adds to the first match, 1 + 10 = 11, and leaves the later 4*m alone until
    // simplify joins them to 15.
    list.append(&other);
    EXPECT_EQ(list.entriesText(), "[11*m],[2*m|x],[4*m],[2*gems]");
    list.simplify();
    EXPECT_EQ(list.entriesText(), "[15*m],[2*m|x],[2*gems]");
    EXPECT_EQ(list.findTypeIds(), "m|m|gems");
}

TEST_F(ValueLists, ARequirementComparesAsItsComparatorSays) {
    // The digits stand for holding 2, 3 and 4. A missing comparator means at least, but an empty
    // one is never met.
    const std::pair<std::string, std::string_view> metByTwoThreeFour[] = {
        {R"("value": "3")", "011"},
        {R"("value": 3, "comparator": ">")", "001"},
        {R"("value": 3, "comparator": "<=")", "110"},
        {R"("value": 3, "comparator": "<")", "100"},
        {R"("value": 3, "comparator": "=")", "010"},
        {R"("value": 3, "comparator": "!=")", "101"},
        {R"("value": 3, "comparator": "")", "000"},
        {R"("comparator": "!=")", "111"},
        {R"("comparator": "<")", "000"},
    };
    for (const auto& [keys, expected] : metByTwoThreeFour) {
        const auto requirement = SingleRequirement::createFromObject(json(R"({"typeId": "gold", )" + keys + "}"));
        std::string met;
        for (const int held : {2, 3, 4})
            met += requirement->compare(held) ? '1' : '0';
        EXPECT_EQ(met, expected) << keys;
    }
}

TEST_F(ValueLists, ATimeScaledRewardGrowsAndIsNeverNaN) {
    const Reward reward(json(R"([{"typeId": "gems"},
                                 {"typeId": "gold", "value": 7.5, "rewardFullTime": 1000},
                                 {"typeId": "xp*", "value": 3, "rewardFullTime": 0},
                                 {"value": 9, "rewardFullTime": 1}])")
                            .items(),
                        "m");
    // Up to the full time the share is rounded: 7.5 * 199 / 1000 = 1.4925 gives 1, and at 200
    // exactly 1.5 gives 2. After it the plain 7.5 is paid. A full time of 0 pays the whole 3 at
    // once.
    const std::pair<double, std::string> goldAfter[] = {
        {0, "0"}, {199, "1"}, {200, "2"}, {1000, "8"}, {1001, "7.5"}, {NOT_A_NUMBER, "0"},
    };
    for (const auto& [elapsed, gold] : goldAfter)
        EXPECT_EQ(reward.clone().calculateReward(50, 50 + elapsed).entriesText(),
                  "[" + gold + "*gold],[3*m|xp],[1*gems]");
}

} // namespace
