/*
 * Checks how a level is entered, built and left, from the layout of its board to the release of
 * its objects. Most tests describe a level as text, start it through the fixture and read back the
 * board, the moves or the visible parts. The failure tests put a damaged file into the package,
 * choose the level on the map and wait for the message in the trace. They then choose it again to
 * show that the map still works.
 */
#include "zun/controller/minigame/MinigameController.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Json.h"
#include "support/Known.h"
#include "support/LevelTest.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/SceneNames.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/JugglerManager.h"

using namespace minigames;
using namespace platform;
using namespace zun;
using testing::AnyOf;

namespace test {
namespace {

class LevelStart : public LevelTest {
protected:
    // Collects the marks *, x and @ row by row from the top, so the result depends on where the
    // blocks landed. An empty string means that the board has no special block.
    std::string specialsOnBoard() const {
        std::string marks;
        for (const std::string& row : rows())
            std::ranges::copy_if(row, std::back_inserter(marks), [](char mark) {
                return std::string_view("*x@").find(mark) != std::string_view::npos;
            });
        return marks;
    }
};

TEST_F(LevelStart, CentresTheBoardOnTheScreen) {
    options.screenHeight = 1136;
    start({.board = twoMoveBoard()});
    EXPECT_EQ(level->pointOf({0, 0}), (Point{166, 376}));
    EXPECT_EQ(player().get("powerups")->y(), 1046);
}

TEST_F(LevelStart, BoostersServeOneLevel) {
    boosters = {"feedC", "feedB", "feedA"};
    start({.board = Rows(7, "......."), .moves = 12});
    // The three boosters together add five moves, 12 + 5 = 17, and put two special blocks on the
    // board. Their places vary, hence the four accepted strings.
    EXPECT_EQ(level->movesShown(), "17");
    EXPECT_THAT(specialsOnBoard(), AnyOf("*x", "x*", "*@", "@*"));

    // Enters the same level again without setting boosters, so anything left over from the first
    // start would show up here.
    level->enter(levelIndex);
    EXPECT_EQ(level->movesShown(), "12");
    EXPECT_EQ(specialsOnBoard(), "");
}

TEST_F(LevelStart, ABoosterWithoutAFreeCellWaitsForTheRefillAndNeverTakesAGap) {
    boosters = {"feedA"};
    // The ~ marks a gap in the fourth row. No special may appear at the start, neither on the gap
    // nor in place of a block; it comes with the refill after the red match.
    start({.board = quietBoard({"rr.r", "", "", ".....~", "", "", "bb.b"})});
    EXPECT_EQ(rows()[3][5], '~');
    EXPECT_EQ(specialsOnBoard(), "");

    level->play(RED_MOVE);
    EXPECT_EQ(specialsOnBoard(), "*");
}

TEST_F(LevelStart, ALevelNamedByItsFileSetsTheIndexAfterTheBuild) {
    launchWithLevelFile(TextLevel{.board = twoMoveBoard(), .moves = 77}.toXml());
    GlobalConfig::setCurrentLevel(7);
    GameEventDispatcher::instance().executeChangeSceneCommand(
        SceneNames::MINIGAME_SCENE, Value::list({SceneNames::MINIGAME_SCENE_SD}), Value::map({{"level", "level_32"}}));
    player().waitUntil([this] { return player().sees("powerups"); }, "the level");

    EXPECT_EQ(level->movesShown(), "77");
    // A level built at index 7 has one power-up, one built at index 0 has none. Seeing powerup_0
    // together with a final index of 0 therefore shows that the index changed after the build.
    EXPECT_TRUE(player().sees("powerup_0"));
    EXPECT_EQ(GlobalConfig::currentLevel(), 0);
}

TEST_F(LevelStart, AMissingOrRefusedFileLeadsBackToTheMap) {
    const auto withoutBlock = [](const std::string& code) {
        const std::string queue = R"(<deliveryQueue cap="1"><item typeId="greyA"/></deliveryQueue>)";
        std::string file = TextLevel{.board = {"oyg", "pob"}, .extraXml = queue}.toXml();
        // Empties the type of one block entry and leaves the rest of the file intact. The code
        // must occur in the file: for a missing one find() returns npos, and the sum would wrap
        // round to a small offset and cut elsewhere.
        return file.erase(file.find("<block type=\"" + code) + std::strlen("<block type=\""), code.size());
    };
    const std::pair<std::string, std::string> cases[]{
        {"not a level", "There is no levelXML with id: level_0"},
        {TextLevel{.board = {"oygpo"}}.toXml(), "ERROR: "},
        {withoutBlock("redB"), "block-red-hline is not among its blocks"},
        {withoutBlock("greyA"), "block-delivery-trumpets is not among its blocks"},
    };
    for (const auto& [file, complaint] : cases) {
        launchToMap(0, [&](host::HeadlessHost& device) { device.package().put("assets/levels/level_0.xml", file); });
        // Clears messages of the launch, so that the complaint must come from choosing the level.
        // Level 1 on the map is the file level_0.
        host().system().clearTrace();
        game->chooseLevel(1).tap("okButton");
        player().waitUntil([&] { return host().system().traced(complaint); }, "the complaint");

        game->waitForScene(SceneNames::MAP_SCENE);
        EXPECT_NO_THROW(game->chooseLevel(1));
    }
}

TEST_F(LevelStart, ASpecialWithoutADescriptionLeadsBackToTheMap) {
    launchToMap(0, [](host::HeadlessHost& device) {
        const Value descriptions = test::json(test::fileOf(device.package(), "descriptions.json"));
        // The const covers the handle and not the data behind it, so erase() does change what
        // toJson() writes below.
        descriptions.erase("block-cascade");
        device.package().put("descriptions.json", toJson(descriptions));
    });
    game->chooseLevel(1).tap("okButton");
    player().waitUntil([&] { return host().system().traced("block-cascade is not described"); }, "the complaint");

    EXPECT_NO_THROW(game->chooseLevel(1));
}

TEST_F(LevelStart, LeavingAtAnyMomentLeavesNothingBehind) {
    // One swap leads through a cascade, a reshuffle and the bonus to the win.
    enter({.board = quietBoard({"rr.r"}), .moves = 4}, {{.type = "red", .count = 3}});
    constexpr double SWAP_TIME = 2.5;

    // The first seven passes, 0 to 2.22, leave before any swap. From 2.59 on the swap is made at
    // 2.5 and the remaining time runs after it, 0.09 in the first such pass.
    for (double moment = 0; moment < 13; moment += 0.37) {
        SCOPED_TRACE(moment);
        // Weak pointers watch the objects without keeping them alive. They are taken anew in each
        // pass, because enter() at the end of the loop builds a new level.
        const std::weak_ptr<MinigameManager> board = shared(&minigame());
        const std::weak_ptr<BattleManager> driver = shared(&battle());
        const std::weak_ptr<Block> anyBlock = block(5, 5);
        host().advance(std::min(moment, SWAP_TIME));
        if (moment > SWAP_TIME) {
            // The coming blocks have to be lined up before the swipe that makes room for them.
            feed("bbbbrb");
            level->swipe(RED_MOVE.from, RED_MOVE.to);
            host().advance(moment - SWAP_TIME);
        }
        if (battle().gameEnded())
            break;

        level->leave();
        host().advance(3);
        EXPECT_TRUE(board.expired() && driver.expired() && anyBlock.expired());
        EXPECT_FALSE(rootClock().contains(JugglerManager::instance().minigame().get()));
        EXPECT_FALSE(player().sees("gameIntoductionPopup"));
        level->enter(levelIndex);
    }
}

} // namespace
} // namespace test
