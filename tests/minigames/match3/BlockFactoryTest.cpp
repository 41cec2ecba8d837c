/*
 * Checks how new blocks are chosen and made: weighted tables that turn a number from 0 to 1 into a
 * type, level codes that become type ids, the block list read from XML, and a factory that draws
 * from these. The draws come from a seeded generator, so their number and order are part of the
 * behaviour and a second generator with the same seed can foretell them.
 */
#include "minigames/match3/managers/factory/BlockFactory.h"
#include "minigames/match3/data/BlockDataFactory.h"
#include "support/BoardTest.h"
#include "utils/Random.h"

using namespace minigames;
using namespace platform;
using namespace testing;

namespace {

// normalize() comes after the last addType, because a row's share depends on the sum of all
// weights.
ProbabilityTable tableOf(std::initializer_list<std::pair<const char*, double>> weights) {
    ProbabilityTable table;
    for (const auto& [typeId, weight] : weights)
        table.addType(typeId, weight);
    table.normalize();
    return table;
}

TEST(WeightedTable, ANumberFindsTheFirstRowThatReachesIt) {
    // The weights add up to about 50, so red ends at 0.4, blue at 0.8 and green at 1. A row's end
    // still belongs to it. The share of the second entry is about 0.000000008, too small to keep a
    // row.
    const ProbabilityTable table = tableOf({{"red", 20}, {"never", 0.0000004}, {"blue", 20}, {"green", 10}});
    EXPECT_THAT(table.randomArray(), SizeIs(3));
    EXPECT_EQ(table.getType(0.4), "red");
    EXPECT_EQ(table.getType(0.400001), "blue");
    EXPECT_EQ(table.getType(0.95), "green");
    // Two thirds would be 0.66666667, yet 0.6666665 already gives c: the second row ends at
    // 0.666666, the sum of two shares of 0.333333.
    EXPECT_EQ(tableOf({{"a", 1}, {"b", 1}, {"c", 1}}).getType(0.6666665), "c");
}

TEST(WeightedTable, AWeightCanBeLowered) {
    ProbabilityTable table = tableOf({{"red", 30}, {"blue", 15}});
    // Takes 50 percent off red: 30 becomes 15, and 15 of 30 is 0.5. The shares are right again
    // without another normalize().
    table.decreaseProbability(50, "red");
    EXPECT_EQ(table.randomArray().front().cumulative, 0.5);
}

TEST(BlockCodes, NameTypes) {
    // A colour may be followed by one letter from A to D for its special form. Codes are
    // case-sensitive, and an unknown one gives an empty id.
    const std::pair<const char*, const char*> cases[]{
        {"red", "block-red"},
        {"redA", "block-red-vline"},
        {"blueB", "block-blue-hline"},
        {"greenC", "block-green-x"},
        {"purpleD", "block-purple-bomb"},
        {"greyB", "block-delivery-band"},
        {"Red", ""},
        {"redE", ""},
        {"", ""},
    };
    for (const auto& [code, typeId] : cases)
        EXPECT_EQ(BlockDataFactory::xmlTypeToTypeId(code), typeId);
}

using Factory = test::BoardTest;

TEST_F(Factory, ALevelsListBeginsWithTheBonusBlockAndHasWholeWeights) {
    const auto blocks =
        parseXml(R"(<blocks><b type="red" prob="12.5"/><b type="pink" prob="3"/><b type="blue"/></blocks>)");
    // The bonus block is put in front with weight 0. The unknown pink is skipped, 12.5 is cut to
    // 12, and a missing prob counts as 0.
    EXPECT_THAT(BlockDataFactory::buildBlockDataListByXML(blocks.get()),
                ElementsAre(AllOf(Field(&BlockData::typeId, "block-cascade"), Field(&BlockData::probability, 0)),
                            AllOf(Field(&BlockData::typeId, "block-red"), Field(&BlockData::probability, 12)),
                            AllOf(Field(&BlockData::typeId, "block-blue"), Field(&BlockData::probability, 0))));
}

TEST_F(Factory, LimitedBlocksCostOneDrawEachWhileAnyAreLeft) {
    ASSERT_TRUE(build(test::TextLevel{{"..", ".."}}.toXml(), 7));
    IBlockFactory& factory = hub().blockFactory();
    factory.registerLimitedBlocksStack({"block-rainbow"});
    factory.setLimitedBlocksEnabled(true);

    // Has the seed of the board, so it foretells the factory's numbers as long as both draw
    // equally often.
    utils::Random twin(7);
    bool limitedLeft = true;
    for (int made = 0; made < 60; ++made) {
        // While a limited block is left, one number decides whether it comes, and a second one
        // picks a type if it does not. The short circuit stops the first draw once the stack is
        // empty.
        const bool limited = limitedLeft && twin.nextNumber() < 0.1;
        limitedLeft = limitedLeft && !limited;
        EXPECT_EQ(factory.generateRandomBlock()->typeId(),
                  limited ? "block-rainbow" : factory.probabilityTable().getType(twin.nextNumber()));
    }
    EXPECT_FALSE(limitedLeft);
}

TEST_F(Factory, RegistrationByClassesChecksThem) {
    ASSERT_TRUE(build(test::TextLevel{{"..", ".."}}.toXml()));
    BlockFactory byClasses(hub());
    IBlockFactory& factory = byClasses;
    const auto clip = [] { return create<MovieClip>(std::vector<TexturePtr>()); };

    EXPECT_THAT([&] { factory.registerType("a", &create<Sprite>); },
                ThrowsMessage<std::logic_error>(StartsWith("Block graphic class must extend")));
    EXPECT_THAT([&] { factory.registerType("a", clip, &create<Sprite>); },
                ThrowsMessage<std::logic_error>(StrEq("Block class must implement IBlock interface!")));
    EXPECT_THAT([&] { factory.generateBlock("a"); },
                ThrowsMessage<std::logic_error>(StrEq("Unknown block type in factory")));
    // The two refused registrations have left the name free. A repeated one gives false instead of
    // throwing.
    EXPECT_TRUE(factory.registerType("a", clip));
    EXPECT_FALSE(factory.registerType("a", clip));
    EXPECT_TRUE(factory.generateBlock("a")->selectable());
    EXPECT_THROW(factory.registerCustomPropabilityTable({}), std::logic_error);
}

} // namespace
