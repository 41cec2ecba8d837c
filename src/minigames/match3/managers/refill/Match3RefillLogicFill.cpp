/*
 * Builds the board a level begins with. initFill empties it, places the predefined blocks and then
 * random ones, recolours blocks until no group is left, adds the predefined cages, shuffles if
 * there is no move, and finally queues the opening drops. The order matters, since each step works
 * on the result of the one before. validateInitFill comes afterwards and starts the queued drops.
 * FLAG_noGroups tells completeFill that a first fill is under way and is used up there.
 */
#include "minigames/match3/managers/refill/Match3RefillLogic.h"

#include "minigames/match3/Match3.h"
#include "minigames/match3/animations/AnimationController.h"
#include "minigames/match3/utils/Lists.h"
#include "utils/Collections.h"
#include "utils/Debug.h"
#include "utils/Random.h"

#include <fmt/format.h>

using namespace platform;
using namespace utils;

namespace minigames {
namespace {

// The tries are limited because predefined blocks may form a group that cannot be broken; the fill
// then goes on with the group in place.
constexpr int BREAK_TRIES = 100;
constexpr int MAX_RESHUFFLES = 101;
constexpr Point INITIAL_DROP{0, 70};
// Marks blocks that were placed directly on their node.
constexpr int NO_GENERATOR = -1;

} // namespace

void Match3RefillLogic::initFill() {
    refill(true);
    completeFill();
    initRefillComplete();
}

void Match3RefillLogic::refill(bool noGroups) {
    FLAG_noGroups = noGroups;
    if (!noGroups)
        return;
    // Both records must be emptied: a block left on a node would make randomFill pass over it.
    settings().logicManager().resetNodes();
    settings().logicManager().resetBoard();
    // Predefined types go first, as randomFill takes only the nodes still empty.
    predefinedFill();
    randomFill();
}

void Match3RefillLogic::completeFill() {
    settings().logicManager().sortBlockList();
    // Reading the flag also clears it, so a further call merely sorts.
    if (!std::exchange(FLAG_noGroups, false))
        return;
    breakGroups();
    addPredefinedProperties();
    if (!hasMove())
        forceSolution();
}

void Match3RefillLogic::validateInitFill() {
    // If no drop is queued there is no batch to wait for, and the end is reported at once.
    if (settings().animationController().isQueued(AnimationID::INITIAL_DROP_ANIMATION))
        startAndAwait(AnimationID::INITIAL_DROP_ANIMATION);
    else
        engine().send(Match3LogicEvent::REFILL_ANIMATION_COMPLETE);
}

void Match3RefillLogic::predefinedFill() {
    for (Node* node : settings().nodesList)
        if (!node->predefinedType.empty())
            place(settings().blockFactory().generateBlock(node->predefinedType), *node);
}

void Match3RefillLogic::randomFill() {
    for (Node* node : settings().nodesList)
        if (!node->block() && !node->dontFill)
            place(settings().logicManager().generateRandomBlock(), *node);
}

void Match3RefillLogic::place(const BlockPtr& block, Node& node) {
    node.take(block);
    block->setGeneratorId(NO_GENERATOR);
    settings().logicManager().blockList().push_back(block);
}

void Match3RefillLogic::randomFill2() {
    std::erase_if(settings().generatorsList, [](const Node* node) { return !node->isGenerator(); });
    for (Node* generator : settings().generatorsList) {
        // Each new block is passed on from the generator; the loop ends when one stays there
        // because nothing further on takes it.
        while (!generator->block())
            generator->propagateBlock(generator->generateBlock());
        if (generator->dontFill) {
            // Holds the block while the node and the list let go of it, so that it can still be
            // cleaned.
            const BlockPtr surplus = generator->block();
            generator->setBlock(nullptr);
            std::erase(settings().logicManager().blockList(), surplus);
            surplus->clean();
        }
    }
}

void Match3RefillLogic::breakGroups() {
    // With fewer than two types to choose from, recolour could wait forever for a different one.
    if (settings().blockFactory().probabilityTable().randomArray().size() < 2)
        return;
    for (int triesLeft = BREAK_TRIES; triesLeft > 0; --triesLeft) {
        const GroupList groups = settings().logicManager().retrieveGroups(settings().minimumGroupSize);
        if (groups.empty())
            return;
        Debug::log(fmt::format("break groups: try count: {}", triesLeft));
        for (const BlockList& group : groups)
            for (const BlockPtr& block : group)
                if (block->parentNode()->predefinedType.empty())
                    recolour(*block);
    }
}

void Match3RefillLogic::recolour(Block& block) {
    const auto& candidates = settings().blockFactory().probabilityTable().randomArray();
    // Starts with the block's present type so that at least one draw is made; the loop repeats
    // until the type differs.
    std::string typeId = block.typeId();
    while (typeId == block.typeId())
        typeId = candidates[static_cast<std::size_t>(settings().randomGenerator->random() * candidates.size())].typeId;

    // A temporary block supplies the data and the graphic. The original stays the same object, so
    // its node and its place in the list need no change.
    const BlockPtr lender = settings().blockFactory().generateBlock(typeId);
    block.changeType(lender->blockData(), lender->graphic());
    lender->clean();
}

void Match3RefillLogic::addPredefinedProperties() {
    for (const Node* node : settings().nodesList) {
        const BlockPtr& block = node->block();
        // Other predefined properties are passed over here, but they still keep a block out of the
        // shuffle in forceSolution.
        if (!block || !contains(node->predefinedProperties, BlockProperties::CAGE))
            continue;
        block->setArmorLevel(1);
        block->addProperty(BlockProperties::GHOST);
        block->addProperty(BlockProperties::CAGE);
    }
}

void Match3RefillLogic::forceSolution() {
    BlockList freeBlocks;
    for (const Node* node : settings().nodesList)
        if (node->block() && node->predefinedType.empty() && node->predefinedProperties.empty())
            freeBlocks.push_back(node->block());

    for (int reshuffles = 0; reshuffles < MAX_RESHUFFLES; ++reshuffles) {
        shuffleBlocks(freeBlocks);
        // An arrangement must have a move and no ready group. If none turns up in 101 shuffles,
        // the last one stays.
        if (!settings().logicManager().hasGroups() && hasMove())
            return;
    }
}

void Match3RefillLogic::shuffleBlocks(BlockList blocks) {
    if (blocks.size() < 2)
        return;
    VectorUtils::shuffleVector(blocks);
    // Remembered before the loop, which moves the front block away. For A, B, C in shuffled order,
    // A goes to B's node, B to C's and C to the one A had.
    Node* const firstNode = blocks.front()->parentNode();
    for (std::size_t index = 0; index + 1 < blocks.size(); ++index)
        blocks[index + 1]->parentNode()->take(blocks[index]);
    firstNode->take(blocks.back());
}

void Match3RefillLogic::initRefillComplete() {
    AnimationController& animations = settings().animationController();
    // Drops anything queued earlier, so that the batch holds just the opening drops.
    animations.clearBatch();
    for (const BlockPtr& block : settings().logicManager().blockList()) {
        animations.initialDropAnimation(block, block->coordinates());
        settings().displayManager().displayBlock(block);
        // The block starts 70 higher than its place, at (100, 130) for coordinates (100, 200), and
        // the queued drop brings it down.
        block->setPosition(block->coordinates() - INITIAL_DROP);
    }
}

} // namespace minigames
