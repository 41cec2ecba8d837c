/*
 * Checks how description data becomes a bank of resources, and what the behaviours built from it
 * answer. Several tests hand extra JSON entries to start and then look resources up by type id,
 * behaviour or alias; one runs the shipped file, and one fills a description without a manager.
 * Much of the data is malformed, and the tests pin the conversion, default or refusal that
 * follows. Complaints are part of the result, so the log is checked beside the values.
 */
#include "../FrameworkTest.h"

#include "socialTemplate/resources/behaviors/ComponentBehaviors.h"
#include "socialTemplate/resources/behaviors/ExchangeBehavior.h"
#include "socialTemplate/resources/behaviors/InterfaceBehaviors.h"
#include "socialTemplate/resources/behaviors/ProgressBehaviors.h"
#include "socialTemplate/resources/behaviors/ShopBehaviors.h"

using namespace platform;
using namespace socialTemplate;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Descriptions = test::FrameworkTest;

// The counts belong to descriptions.json, so adding or removing an entry there means changing them
// here. The loops look at 6 colours times 4 kinds, 24 special blocks, and at the 6 plain ones they
// are named after: 30 of the 37.
TEST_F(Descriptions, TheShippedFileHoldsTheBlocksAndThePowerUps) {
    test::startFramework(host, host.package().read("descriptions.json").value());
    EXPECT_TRUE(logged("Created 43 resourceDescriptions "));
    EXPECT_FALSE(logged("ERROR"));
    EXPECT_EQ(bank().getResourceDescriptionListByBehavior("blockBehavior")->size(), 37u);

    for (const std::string colour : {"red", "green", "blue", "yellow", "orange", "purple"})
        for (const std::string kind : {"vline", "hline", "x", "bomb"}) {
            const BlockBehavior& special = *described("block-" + colour + "-" + kind).blockBehavior();
            EXPECT_EQ(special.blockMatchType, colour);
            EXPECT_EQ(special.blockPropertyParams["DESTROY_ACTION"], kind);
            EXPECT_EQ(special.assetId, kind + "_" + described("block-" + colour).blockBehavior()->assetId);
        }
    for (const auto* skill : *bank().getResourceDescriptionListByBehavior("skillBehavior"))
        EXPECT_EQ(skill->skillBehavior()->outcomeData.at(0)["trigger"], "TRIGGER_IMMEDIATE") << skill->typeId();
}

TEST_F(Descriptions, AreReadFromAListAnObjectOrPackedBytesAndFromNothingElse) {
    // One stored DEFLATE block: the final-block mark, the length and its complement, then the bytes.
    const std::string packed = "\x01\x10\x00\xef\xff"s + R"([{"typeId":"a"}])";
    // In packed, 0x0010 announces 16 bytes of JSON and 0xffef is its complement. The s suffix
    // keeps the zero byte, which would end a plain C string. Cutting at 12 leaves the five header
    // bytes and 7 of the 16. A bare 7 is valid JSON but neither a list nor an object.
    const std::pair<std::string, bool> cases[] = {
        {R"([{"typeId": "a"}])", true},
        {R"({"ignored": {"typeId": "a"}})", true},
        {R"(["{\"typeId\": \"a\"}"])", true},
        {packed, true},
        {packed.substr(0, 12), false},
        {R"([{"typeId": "a")", false},
        {"7", false},
    };
    for (const auto& [content, readable] : cases) {
        host.system().clearTrace();
        // The refused cases come after accepted ones and expect "a" to be absent, so each case
        // needs a manager of its own.
        EXPECT_EQ(create<ResourceManager>()->initWithData(content), readable) << content;
        EXPECT_EQ(bank().getResourceDescriptionByTypeId("a") != nullptr, readable) << content;
        EXPECT_NE(logged("ERROR: "), readable) << content;
    }
}

TEST_F(Descriptions, ALaterEntryReplacesAnEarlierOneInEveryList) {
    // The second gold replaces the first as a whole and is not merged with it: it has no
    // Collectible section, so gold is missing from that list. Naming metal twice must not list
    // gold twice.
    start(R"({"typeId": "gold", "name": "later", "typeAliasId": ["metal", "metal"]},
             {"typeId": "tin", "typeAliasId": ["metal"]})");

    EXPECT_TRUE(logged("There should be only one resource description with typeId: gold"));
    EXPECT_EQ(described("gold").name(), "later");
    EXPECT_THAT(*bank().getResourceDescriptionListByBehavior("collectible"),
                ElementsAre(&described("gems"), &described("bread")));
    EXPECT_THAT(bank().getResourceDescriptionListByAlias("metal"), ElementsAre(&described("gold"), &described("tin")));
    // An alias that nothing carries gives an empty list, but a behaviour that nothing has gives a
    // null pointer, which callers must check.
    EXPECT_THAT(bank().getResourceDescriptionListByAlias("money"), IsEmpty());
    EXPECT_EQ(bank().getResourceDescriptionListByBehavior("popupBehavior"), nullptr);
}

TEST_F(Descriptions, KeysAreConvertedOrTakeTheirDefaults) {
    start(R"({"typeId": "odd", "genericView": "plain", "bigView": "big", "default_value": -2.9, "maxValue": "abc",
              "behavior_list": {"Collectible": 1, "Block": {"blockMatchType": 7, "armor": 2.7},
                                "Skill": {"outcome": [{}, {"gameMode": "any"}], "outcomeDependency": [null, [0]]}}})");
    const ResourceDescription& odd = described("odd");

    // Having the key is not enough: Collectible has to be true, and 1 does not count.
    EXPECT_FALSE(odd.collectible());
    // Fractions are cut toward zero, here and in the armor of 2.7, and text that is no number
    // gives 0.
    EXPECT_EQ(odd.defaultValue(), -2);
    EXPECT_EQ(odd.maxValue(), 0);
    EXPECT_EQ(odd.smallView() + " " + odd.bigView(), "plain big");
    EXPECT_EQ(odd.blockBehavior()->blockMatchType, "7");
    EXPECT_EQ(odd.blockBehavior()->armorLevel, 2);
    EXPECT_EQ(odd.blockBehavior()->assetId, "odd");
    EXPECT_THAT(odd.skillBehavior()->outcomeDependency, ElementsAre(IsEmpty(), ElementsAre(0)));
    // An outcome without a gameMode is active in duel, but the text "any" is no wildcard and does
    // not match it.
    EXPECT_TRUE(odd.skillBehavior()->outcomeIsActiveInGameMode(0, "duel"));
    EXPECT_FALSE(odd.skillBehavior()->outcomeIsActiveInGameMode(1, "duel"));
}

TEST_F(Descriptions, ANullOrMistypedSectionStillMakesItsBehaviour) {
    start();
    for (const Value& section : {Value(nullptr), Value("text"), test::json(R"({"view": 3, "outcome": "x", "tasks": {},
             "options": [1], "leagueTable": 5, "purchaseCost": true, "stateMachine": "x", "thresholds": null})")}) {
        // The map is const, yet set below still fills it: const covers the handle and not the
        // contents.
        const Value sections = Value::map({{"Collectible", true}});
        for (const char* key : {"Purchase", "Tracking", "Market",   "Gift",  "Monetization", "Block",    "Config",
                                "Skill",    "Aura",     "Jewel",    "Quest", "QuestTask",    "Location", "Level",
                                "Hero",     "Skin",     "Tutorial", "Rank",  "Exchange",     "Ladder",   "Graduation"})
            sections.set(key, section);
        ResourceDescription description;
        description.initDescription(
            Value::map({{"typeId", "x"}, {"typeAliasId", section}, {"behavior_list", sections}}));

        for (const auto name : BehaviorNames::availableBehaviors)
            EXPECT_TRUE(description.hasBehavior(name)) << name;
        EXPECT_EQ(description.marketBehavior()->unlockDescription, "notSet x unlockDescription");
        EXPECT_EQ(description.rankBehavior()->getHpScaleForWinsCount(3), 200);
        EXPECT_THAT(description.skillBehavior()->outcomeData, IsEmpty());
        // Without thresholds the result holds no value at all, which differs from an empty list of
        // rewards.
        EXPECT_FALSE(description.graduationBehavior()->calculateRewards(0, 9));
        EXPECT_TRUE(description.questBehavior()->stateMachine.isNull());
    }
}

TEST_F(Descriptions, BehavioursAnswerFromTheirTables) {
    start(R"({"typeId": "first", "behavior_list": {"Config": {}, "Monetization": {"startDate": "2024-01-15"}}},
             {"typeId": "all", "behavior_list": {
                "Config": {"rank": {"mine": 1}},
                "Popup": {"maskColor": "0xFF0000", "maskAlpha": "0.5"},
                "Monetization": {"startDate": "2024-01-15 12:00:00", "endDate": "2024/01/16", "pack": []},
                "Purchase": {"purchaseCost": [{"typeId": "gold", "value": 2.9}]},
                "Rank": {"leagueTable": {"10": {"name": "club", "hp": 2}, "50": {"name": "county", "hp": 3}}},
                "Graduation": {"thresholds": [{"targetValue": 30, "rewards": ["c"]}, {"targetValue": 10, "rewards": "a"},
                                              {"targetValue": 20, "rewards": ["b"]}]},
                "Exchange": {"options": {"default": {"amountMin": 3, "table": [{"rate": 2}, {"typeId": "gems"}]}}}}})");
    const ResourceDescription& all = described("all");

    // Of the two entries with a Config section, the later one is in force.
    EXPECT_EQ(ResourceManager::config(), all.configBehavior());
    EXPECT_EQ(described("first").configBehavior()->rankData["streakBonusStreakMinimum"], 3);
    EXPECT_EQ(all.popupBehavior()->maskColor, 0xFF0000);
    EXPECT_EQ(all.popupBehavior()->maskAlpha, 0.5);
    EXPECT_EQ(all.monetizationBehavior()->startDate, host::HeadlessSystem::DEFAULT_START_TIME);
    EXPECT_TRUE(all.monetizationBehavior()->packList);
    EXPECT_FALSE(described("first").monetizationBehavior()->isTimeLimitedOffer());
    EXPECT_EQ(all.purchasableBehavior()->findCostIn("gold"), 2);
    EXPECT_EQ(all.purchasableBehavior()->findCostIn("gems"), -1);
    // A key is the lowest number of wins for its league, so 49 still belongs to the one from 10
    // and 50 enters the next. A count below the smallest key, such as 9, gets county too.
    for (const auto& [wins, league] : {std::pair(49, "club"), {50, "county"}, {9, "county"}})
        EXPECT_EQ(all.rankBehavior()->getLeagueNameForWinsCount(wins), league) << wins;
    // The range leaves out its start and includes its end, so going from 10 to 30 earns the
    // rewards of 20 and 30. They come in the order of the table, where 30 stands first.
    EXPECT_THAT(all.graduationBehavior()->calculateRewards(10, 30).value(), ElementsAre("c", "b"));
    EXPECT_EQ(all.graduationBehavior()->calculateNextThresh(5), 30);

    // The row with a rate but no typeId is dropped, and the complaint names the resource it
    // belongs to. One row is left.
    EXPECT_TRUE(logged("ExchangeData needs typeId defined"));
    EXPECT_TRUE(logged("'resourceTypeId': 'all'"));
    EXPECT_EQ(all.exchangeBehavior()->getExchangeDataForTypeId().size(), 1u);
    EXPECT_EQ(all.exchangeBehavior()->getExchangeMaxAmountForTypeId(), 3);
    EXPECT_EQ(all.exchangeBehavior()->getExchangeMinAmountForTypeId("other"), -1);
}

} // namespace
