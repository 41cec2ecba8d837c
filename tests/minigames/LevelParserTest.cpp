/*
 * Builds boards from level XML and checks the nodes, paths and areas that result, or the fault
 * that is traced when a level is refused. A small square level serves as the pattern, and the
 * broken variants are made from it by replacing text. The shipped levels are built and filled as
 * well, and the star thresholds are read on their own.
 */
#include "minigames/LevelParser.h"
#include "minigames/match3/graph/Area.h"
#include "platform/assets/Package.h"
#include "support/BoardTest.h"

using namespace minigames;
using namespace platform;
using namespace testing;
using test::Rows;

namespace {

// Four nodes form a square with 1 and 2 above 3 and 4. The area lists its edges in the order of
// the loop 1, 2, 4, 3 and also names a node 0 that does not exist, which the parser has to
// tolerate.
const std::string SQUARE = R"(<map><size width="58" height="58"/>
  <nodes><n id="1" x="5" y="5" predefinedBlock="pink"/><n id="2" x="10" y="5" caged="true" armorLevel="3"/>
    <n id="3" x="5" y="10" predefinedBlock="red"/><n id="4" x="10" y="10" generator="true" flyThrough="true"/></nodes>
  <controlPoints><p id="7" x="7.5" y="5"/></controlPoints>
  <edges><e id="1" nodeA="2" nodeB="1" enabled="false" controlPoint="7"/><e id="2" nodeA="3" nodeB="1" enabled="true"/>
    <e id="3" nodeA="3" nodeB="4"/><e id="4" nodeA="2" nodeB="4" enabled="false"/></edges>
  <areas><a id="9"><e id="1"/><e id="4"/><e id="3"/><e id="2"/><n id="1"/><n id="2"/><n id="4"/><n id="3"/><n id="0"/></a></areas>
  <blocks><b type="red" prob="1"/></blocks></map>)";

// The search goes on behind the inserted text, so replacing "a" with "aa" comes to an end. The
// text to find must not be empty, since that is found at every position.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

using LevelFile = test::BoardTest;

TEST_F(LevelFile, CellsComeOutOneBlockApart) {
    ASSERT_TRUE(build(test::TextLevel{Rows(8, ".........")}.toXml()));
    EXPECT_EQ(hub().blockWidth, 71);
    // Nine columns and eight rows, measured from the first cell to the last: 8 * 71 = 568 and 7 *
    // 71 = 497.
    EXPECT_EQ(hub().boardWidth, 568);
    EXPECT_EQ(hub().boardHeight, 497);
    EXPECT_EQ(hub().gridHelper.gridCellSize(), 71);
    EXPECT_THAT(hub().gridHelper.map(), SizeIs(72));
}

TEST_F(LevelFile, NodesLinksAndAreasAreRead) {
    ASSERT_TRUE(build(SQUARE));
    // Columns run from right to left and each from top to bottom. The top cells are generators
    // without being marked, and node 4 is one by its attribute.
    EXPECT_THAT(hub().nodesList, ElementsAre(&node(1, 0), &node(1, 1), &node(0, 0), &node(0, 1)));
    EXPECT_THAT(hub().generatorsList, ElementsAre(&node(1, 0), &node(1, 1), &node(0, 0)));
    EXPECT_THAT(node(0, 1).neighbours(), ElementsAre(&node(1, 1), &node(0, 0)));
    // Pink leaves the node without a predefined type instead of making the level fail.
    EXPECT_EQ(node(0, 0).predefinedType, "");
    EXPECT_EQ(node(0, 1).predefinedType, "block-red");
    EXPECT_THAT(node(1, 0).predefinedProperties, ElementsAre("CAGE"));
    EXPECT_EQ(node(1, 0).armorLevel(), 3u);
    EXPECT_TRUE(node(1, 1).dontFill);

    const PathList& paths = hub().pathsList;
    // An edge with enabled="false" is kept and becomes a path for swapping and matching; one
    // without the attribute is treated like an enabled one.
    EXPECT_TRUE(paths[0]->swapAndMatch);
    EXPECT_FALSE(paths[1]->swapAndMatch || paths[2]->swapAndMatch);
    EXPECT_TRUE(paths[1]->isActivated());
    // Nodes 5 units apart end up 71 apart, and x = 7.5 lies 2.5 units from the first column: 2.5 /
    // 5 * 71 = 35.5.
    EXPECT_EQ(paths[0]->controlPoint, (Point{35.5, 0}));

    Area& area = *hub().areasList.at(0);
    EXPECT_THAT(area.descriptionPaths, ElementsAre(paths[0], paths[3], paths[2], paths[1]));
    EXPECT_EQ(paths[0]->node1(), &node(0, 0));
    EXPECT_TRUE(area.validate());
    // Without its last path the loop no longer closes.
    area.descriptionPaths.pop_back();
    EXPECT_FALSE(area.validate());
}

TEST_F(LevelFile, ABrokenOneIsRefusedWithItsFault) {
    const std::array<const char*, 3> cases[]{
        {"<size", "<area", "it has no size"},
        {R"(height="58")", R"(height="99999999999")", "it is too large"},
        {R"(y="10")", R"(y="5")", "single row or column"},
        {R"(id="3" x="5")", R"(id="3")", "node 3 has no position"},
        {R"(nodeB="4")", R"(nodeB="44")", "edge 3 leads to the missing node 44"},
        {R"(<e id="2"/>)", R"(<e id="22"/>)", "area 9 names the missing edge 22"},
        {R"(type="red")", R"(type="whiteB")", "no block type to draw"},
        {"pink", "blueD", "node 1 holds block-blue-bomb"},
    };
    // A replacement changes each occurrence: moving y="10" to 5 puts the four nodes in one row,
    // and nodeB="4" breaks two edges, of which the first is reported.
    for (const auto& [from, to, fault] : cases) {
        EXPECT_FALSE(build(replaced(SQUARE, from, to))) << fault;
        EXPECT_TRUE(host.system().traced(fault)) << fault;
    }
}

TEST_F(LevelFile, EveryShippedOneFillsWithAMoveAndNoGroup) {
    int level = 0;
    // Levels are numbered without gaps, and the first missing file ends the loop. The check after
    // it keeps the test from passing when no level was found.
    for (;; ++level) {
        const auto xml = Package::instance().read("assets/levels/level_" + std::to_string(level) + ".xml");
        if (!xml)
            break;
        ASSERT_TRUE(build(*xml, level)) << level;
        engine->fillBoard();
        EXPECT_TRUE(engine->validateAfterLastAnimation()) << level;
    }
    EXPECT_GT(level, 0);
}

TEST(Stars, AreExactlyThreeGrandchildren) {
    const auto read = [](const std::string& stars) {
        const auto level = parseXml("<map><stars>" + stars + "</stars></map>");
        return LevelParser::buildStarsDataByXML(level->childrenNamed("stars")).tresh;
    };
    const std::string two = R"(<tresh value="1000"/><tresh value="2000"/>)";
    const std::string third = R"(<tresh value="3000"/>)";
    // The thresholds are counted across both wrappers, whatever their names; two are too few, and
    // three directly under stars are children, not grandchildren.
    EXPECT_THAT(read("<a>" + two + "</a><b>" + third + "</b>"), Optional(ElementsAre(1000, 2000, 3000)));
    EXPECT_EQ(read("<a>" + two + "</a>"), std::nullopt);
    EXPECT_EQ(read(two + third), std::nullopt);
}

} // namespace
