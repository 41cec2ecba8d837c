/*
 * Wires up a match-three engine by hand and answers its events in place of a level. build makes
 * the engine and lay fills it; drive then closes the loop in which destroyed groups lead to a
 * refill, and the end of the refill to a new check of the board. settle steps the host through
 * this loop until the board is at rest. drive listens to the current engine, so it has to follow
 * lay, and be repeated after another lay.
 */
#include "support/BoardTest.h"

#include "minigames/common/SetupCommands.h"
#include "minigames/match3/Match3Engine.h"
#include "minigames/match3/data/BlockDataFactory.h"
#include "platform/assets/Package.h"
#include "platform/core/FrameLoop.h"
#include "platform/display/Stage.h"
#include "socialTemplate/resources/ResourceManager.h"
#include "support/EventLog.h"
#include "support/Known.h"
#include "zun/config/SceneNames.h"
#include "zun/manager/GlobalAssetManager.h"
#include "zun/manager/JugglerManager.h"

using namespace minigames;
using namespace platform;

namespace test {
namespace {

constexpr Point BOARD_OFFSET{100, 320};
constexpr double INITIAL_DROP_SECONDS = 1;
constexpr int PATIENCE_FRAMES = 60 * FrameLoop::STEPS_PER_SECOND;

} // namespace

BoardTest::BoardTest() {
    create<socialTemplate::ResourceManager>()->initWithData(fileOf(Package::instance(), "descriptions.json"));
    // Ties the minigame's juggler to the root clock, so that its time passes as the host advances.
    rootClock().add(zun::JugglerManager::instance().minigame());

    auto& assets = zun::GlobalAssetManager::instance();
    // The log listens before loading starts, so a completion that comes at once is not missed.
    const EventLog loads(assets, {zun::GlobalAssetManager::PRELOAD_COMPLETE});
    assets.init();
    assets.preloadAssetsBySceneName(zun::SceneNames::MINIGAME_SCENE);
    player.waitUntil([&] { return !loads.types().empty(); }, "the level's pictures");
}

BoardTest::~BoardTest() {
    cleanBoard();
}

void BoardTest::cleanBoard() {
    // There is no engine before the first build.
    if (engine)
        engine->clean();
    Stage::instance().removeChildren(true);
}

bool BoardTest::build(std::string_view levelXml, int seed) {
    cleanBoard();
    GameData data;
    data.seed = seed;
    data.currentLevel = parseXml(levelXml);
    data.blockList = BlockDataFactory::buildBlockDataListByXML(data.currentLevel->child("blocks"));
    data.minigameSettings.boardOffset = BOARD_OFFSET;

    engine = create<Match3Engine>();
    engine->setEngineSettings(std::make_shared<Match3Settings>());
    SetupCommands setup(*engine, data.minigameSettings);
    setup.setupAnimations();
    setup.setupBlockFactory(data);
    setup.setupLogicManager();
    setup.setupRefillLogic();
    setup.setupActionController();
    setup.setupDisplayManager();
    engine->init();
    setup.setupDisplay(Stage::instance());
    return setup.createLevel(data);
}

void BoardTest::lay(const TextLevel& level, int seed) {
    // A failed assertion leaves only lay: the test body goes on, with a board that has not been
    // filled.
    ASSERT_TRUE(build(level.toXml(), seed));
    engine->fillBoard();
    refill().validateInitFill();
    host.advance(INITIAL_DROP_SECONDS);
}

void BoardTest::drive() {
    EventDispatcher& events = engine->eventDispatcher();
    events.addListener(Match3LogicEvent::SWAP_BLOCKS, this, &BoardTest::onSwapRequest);
    events.addListener(Match3LogicEvent::BLOCKS_TO_DESTROY, this, &BoardTest::onDestroyRequest);
    events.addListener(Match3LogicEvent::BLOCK_GROUPS_DESTROYED, this, [this] { refill().propagateAndRefill(); });
    // makeClickable is given the blocks of the moment, so it is repeated after a refill to take in
    // the new ones.
    events.addListener(Match3LogicEvent::REFILL_ANIMATION_COMPLETE, this, [this] {
        if (engine->validateAfterLastAnimation())
            takeTouches();
    });
    takeTouches();
}

// Unlike a level, this driver leaves the input on while the board is busy, which is the harder case.
void BoardTest::takeTouches() {
    hub().userActionController().makeClickable(logic().blockList());
}

void BoardTest::onSwapRequest(const Match3LogicEvent& request) {
    // A swap begins a new chain, so the count restarts here and not on requests to destroy.
    hub().chainCouter = 0;
    engine->swapBlocks(request.blocksToSwap);
}

void BoardTest::onDestroyRequest(const Match3LogicEvent& request) {
    engine->destroyBlocks(request.blocksToDestroy, request.destroyedByMatch);
}

void BoardTest::settle() {
    // Gives up after 60 seconds of game time; a board already at rest takes no step.
    for (int frame = 0; frame < PATIENCE_FRAMES && !board().isSettled(); ++frame)
        host.step();
    EXPECT_EQ(board().unrest(), "") << testing::PrintToString(board().rows());
}

void BoardTest::feed(std::string_view marks) {
    auto& stack = logic().blocksToInject();
    // Marks go in at the front because the next block comes from the back: "ab" is stored as b, a,
    // and a later feed lines up behind an earlier one.
    for (const char mark : marks)
        stack.emplace(stack.begin(), host::BoardInspector::typeIdOf(mark));
}

} // namespace test
