/*
 * Fills the hub of a fresh engine with the parts that one level needs, then builds the board and
 * its blocks. The early steps create the animation, block, logic, refill, input and display parts
 * and store them in the hub; the later ones fetch them from there, so a step fails if the one that
 * provides its part has not run. createLevel has the level data parsed and draws the resulting
 * nodes, and feedBlocks then picks from those same nodes. Apart from the hub, the steps share the
 * settings, which the parser is given and from which setupDisplay takes the board's offset.
 */
#include "minigames/common/SetupCommands.h"

#include "minigames/LevelParser.h"
#include "minigames/LevelTools.h"
#include "minigames/consts/BoosterNames.h"
#include "minigames/consts/LayoutHelper.h"
#include "minigames/match3/Match3.h"
#include "minigames/match3/animations/AnimationController.h"
#include "minigames/match3/data/BlockDataFactory.h"
#include "minigames/match3/managers/display/Match3DisplayManager.h"
#include "minigames/match3/managers/factory/AtlasBlockFactory.h"
#include "minigames/match3/managers/input/DefaultActionController.h"
#include "minigames/match3/managers/logic/Match3LogicManager.h"
#include "minigames/match3/managers/refill/Match3RefillLogic.h"
#include "minigames/match3/matchingRules/VerticalAndHorizontalStrict.h"
#include "minigames/match3/utils/Lists.h"
#include "platform/display/Stage.h"
#include "utils/Collections.h"
#include "utils/Debug.h"
#include "utils/Random.h"
#include "zun/manager/GlobalAssetManager.h"

#include <fmt/format.h>

#include <cmath>

using namespace platform;
using namespace utils;

namespace minigames {
namespace {

struct Prototype {
    std::string_view id;
    double seconds;
    Easing easing;
};

constexpr Prototype ANIMATIONS[]{
    {AnimationID::INITIAL_DROP_ANIMATION, 1, Easing::Out},
    {AnimationID::DROP_ANIMATION, 0.2, Easing::Linear},
    {AnimationID::SHUFFLE_ANIMATION, 1.5, Easing::Linear},
    {AnimationID::SWAP_ANIMATION, 0.3, Easing::InOut},
};

// The cast drops the fraction, so a cell measures a whole number of units.
constexpr int CELL_SIZE = static_cast<int>(77 * LayoutHelper::getBoardScale());

/// The top edge of the clip hides the new blocks that wait above the first row.
constexpr Point CLIP_ORIGIN{-200, -40};
constexpr double CLIP_WIDTH = 968;

constexpr std::string_view RAINBOW_CODE = "whiteA";
/// The balloon and the diagonal breaker of each colour.
constexpr std::array BLAST_CODES{"blueD",   "blueC",   "greenD",  "greenC",  "redD",    "redC",
                                 "orangeD", "orangeC", "purpleD", "purpleC", "yellowD", "yellowC"};

// Yields two types at most, the rainbow before the blast. Other boosters add nothing here.
std::vector<std::string> typesFedBy(const std::vector<std::string>& boosters) {
    std::vector<std::string> types;
    if (contains(boosters, BoosterNames::RAINBOW))
        types.push_back(BlockDataFactory::xmlTypeToTypeId(RAINBOW_CODE));
    if (contains(boosters, BoosterNames::BLAST)) {
        // The product is cut down to an index from 0 to 11, given a random number from 0 up to but
        // not including 1: 0.5 gives 6, which is "orangeD". The draw does not use the hub's seeded
        // generator.
        const auto drawn = static_cast<std::size_t>(System::instance().random() * BLAST_CODES.size());
        types.push_back(BlockDataFactory::xmlTypeToTypeId(BLAST_CODES[drawn]));
    }
    return types;
}

/// A block put on a fly-through node would hang there for good.
bool canTakeBooster(const Node* node) {
    // Nodes for which a type or properties are already set keep them, so a booster does not
    // overwrite the level's own design.
    return node->predefinedType.empty() && node->predefinedProperties.empty() && !node->dontFill;
}

} // namespace

IEngineSettings& SetupCommands::hub() const {
    return _engine.engineSettings();
}

void SetupCommands::setupAnimations() {
    const auto controller = create<AnimationController>(hub());
    for (const auto& [id, seconds, easing] : ANIMATIONS)
        controller->animationFactory().registerAnimation(id, create<Animation>(id, seconds, 0, easing));
    hub().setAnimationController(controller);
}

void SetupCommands::setupBlockFactory(const GameData& gameData) {
    const auto factory = std::make_shared<AtlasBlockFactory>(hub());
    hub().setBlockFactory(factory);
    // The hub and the factory share this one generator, so their draws come from a single sequence
    // that starts at the level's seed. Giving each its own would change which blocks a seed
    // produces.
    hub().randomGenerator = std::make_shared<Random>(gameData.seed);
    factory->setRandomGenerator(hub().randomGenerator);
    for (const BlockData& data : gameData.blockList)
        factory->registerTypeByData(data);
    // Normalising has to wait until the last type is registered, since it works on the table as a
    // whole.
    factory->normalizeProbTable();
    factory->registerLimitedBlocksStack(gameData.limitedBlocks);
}

void SetupCommands::setupLogicManager() {
    hub().setLogicManager(create<Match3LogicManager>());
    hub().matchingRules = std::make_shared<VerticalAndHorizontalStrict>();
}

void SetupCommands::setupRefillLogic() {
    hub().setRefillLogic(create<Match3RefillLogic>());
}

void SetupCommands::setupActionController() {
    hub().setUserActionController(create<DefaultActionController>());
    hub().userActionController().setNoBlockingLogic(false);
}

void SetupCommands::setupDisplayManager() {
    hub().setDisplayManager(create<Match3DisplayManager>());
}

void SetupCommands::setupDisplay(Sprite& container) {
    const IDisplayManager& display = hub().displayManager();
    for (const SpritePtr& layer : {display.layerBottom(), display.layer(), display.layerTop()}) {
        // The offset replaces the layer's x but is added to its y, so a second call would move the
        // layers down again. Both offsets lose their fraction: 12.7 becomes 12.
        layer->setPosition(std::trunc(_settings.boardOffset.x), layer->y() + std::trunc(_settings.boardOffset.y));
        container.addChild(layer);
    }
    const double stageHeight = Stage::instance().stageHeight();
    // The clip goes on the middle layer alone; what the bottom and top layers show may reach
    // beyond it.
    display.layer()->setClipRect(Rect{CLIP_ORIGIN.x, CLIP_ORIGIN.y, CLIP_WIDTH, stageHeight});
}

bool SetupCommands::createLevel(const GameData& gameData) {
    // A refused level returns before drawNodes, so no tiles are made for it.
    if (!LevelParser().createLevel(gameData.currentLevel.get(), _engine, _settings, IEngineSettings::FLAG_top2bottom,
                                   IEngineSettings::FLAG_mirrored, CELL_SIZE, CELL_SIZE))
        return false;
    drawNodes();
    return true;
}

void SetupCommands::drawNodes() {
    const auto& assets = zun::GlobalAssetManager::instance();
    const IDisplayManager& display = hub().displayManager();
    const auto tiles = create<Sprite>();
    for (Node* node : hub().nodesList) {
        node->validateActive();
        // Nodes without armour pass a null clip on to their graphic.
        const auto armor = node->armorLevel() > 0 ? create<MovieClip>(assets.getTextures("side_Screen")) : nullptr;
        node->createNodeGrahpic(*display.layerBottom(), armor, *display.layerTop(), nullptr);

        tiles->addChild(centredImage("gridBackgroud", node->position()));
        // A bare tile that is never filled would look like a fault.
        if (node->dontFill)
            tiles->addChild(centredImage("gridChute", node->position()));
    }
    tiles->flatten();
    // Index 0 puts the tiles beneath everything the nodes have just added to the bottom layer.
    display.layerBottom()->addChildAt(tiles, 0);
}

// Needs the nodes from createLevel and the logic manager. Each type goes to one node by way of
// predefinedType, and the types left over go to the logic manager's list of blocks to inject. With
// two types and a single free node, the node gets the rainbow and the blast is injected.
void SetupCommands::feedBlocks(const std::vector<std::string>& boosters) {
    if (boosters.empty())
        return;
    std::vector<std::string> types = typesFedBy(boosters);
    Debug::log(fmt::format("Feed blocks: {}", fmt::join(types, ",")));

    NodeList nodes = filtered(hub().nodesList, canTakeBooster);
    // Shuffling the free nodes once and then taking them from the front gives random places
    // without choosing a node twice.
    VectorUtils::shuffleVector(nodes);
    for (Node* node : nodes) {
        if (types.empty())
            break;
        node->predefinedType = types.front();
        types.erase(types.begin());
        Debug::log(fmt::format("Feed to Node: {} type: {}", node->toString(), node->predefinedType));
    }

    Debug::log(fmt::format("Feed blocks injected to refill: {}", fmt::join(types, ",")));
    append(hub().logicManager().blocksToInject(), types);
}

void SetupCommands::initalizeBlockPool() {
    hub().blockFactory().initializeBlockPool();
}

void SetupCommands::addBlocksToLayer() {
    // Goes through the pool as it stands, so initalizeBlockPool belongs before this step. Each
    // block is taken off again at once, so none of them stays on the layer.
    for (const BlockPtr& block : hub().blockFactory().blockPool()) {
        hub().displayManager().addBlockToLayer(block);
        hub().displayManager().removeBlock(block);
    }
}

void SetupCommands::setupAbilitiesController(const std::shared_ptr<AbilitiesController>& controller) {
    hub().abilitesController = controller;
}

} // namespace minigames
