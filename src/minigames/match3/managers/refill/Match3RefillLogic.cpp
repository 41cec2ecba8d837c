/*
 * Closes the holes in the board, waits for the drops, looks for new groups and shuffles on
 * request. propagateAndRefill moves the blocks, locks the nodes of new ones and starts the batch;
 * onBatchComplete lifts those locks and reports the end. findGroupsAfterRefill then requests a
 * destruction, refills again or reports that the board is at rest. A shuffle runs beside this
 * cycle and holds off the group search through _isShuffling until its animations are over. The
 * awaited animation ids tell this class's own batches from those of others.
 */
#include "minigames/match3/managers/refill/Match3RefillLogic.h"

#include "minigames/match3/Match3.h"
#include "minigames/match3/animations/AnimationController.h"
#include "minigames/match3/animations/AnimationEvent.h"
#include "minigames/match3/utils/Lists.h"
#include "minigames/match3/utils/Match3VectorFilters.h"
#include "platform/core/Number.h"
#include "utils/Random.h"

using namespace platform;

namespace minigames {

void Match3RefillLogic::propagateAndRefill() {
    if (settings().lockRefill)
        return;
    const BlockList newBlocks = propagateBlocks();
    const AnimationController& animations = settings().animationController();

    if (!newBlocks.empty()) {
        // The new blocks sit at the end of the list, and group searches rely on its order.
        settings().logicManager().sortBlockList();
        // A locked node keeps its block out of matches and swaps while it is still falling.
        for (const BlockPtr& block : newBlocks)
            block->parentNode()->setLocked(true);
        append(_landingBlocks, newBlocks);
        startAndAwait(AnimationID::DROP_ANIMATION);
    } else if (animations.isQueued(AnimationID::DROP_ANIMATION) || animations.isRunning(AnimationID::DROP_ANIMATION)) {
        // A destruction ends in a refill of its own, which takes these drops along.
        if (!engine().isDestroying())
            startAndAwait(AnimationID::DROP_ANIMATION);
    } else if (checkIfBoardIsFull()) {
        engine().send(Match3LogicEvent::REFILL_ANIMATION_COMPLETE);
    }
}

BlockList Match3RefillLogic::propagateBlocks() {
    const BlockList& blocks = settings().logicManager().blockList();
    // Propagation appends new blocks to the list, so they are whatever lies beyond the old count:
    // with 60 before and 63 after, the last three. Nothing may sort or shorten the list in
    // between.
    const auto oldCount = std::ssize(blocks);
    if (propagationType == PropagationType::DROP_TOKENS_TO_EMPTY_NODES)
        pushBlocks();
    else
        pullBlocks();
    return {blocks.begin() + oldCount, blocks.end()};
}

NodeList Match3RefillLogic::fillableNodes() const {
    return filtered(settings().nodesList,
                    [](const Node* node) { return !node->block() && !node->dontFill && node->canReceiveToken(); });
}

void Match3RefillLogic::pullBlocks() {
    // Counts the holes that got nothing in the last round. The loop ends once every remaining hole
    // is such a failure, or at once if there are none; a hole filled from another node may open a
    // new one there, which calls for another round.
    std::ptrdiff_t failures = 0;
    for (NodeList holes = fillableNodes(); std::ssize(holes) != failures; holes = fillableNodes()) {
        // Holes further down pull first, so that a block taken from above opens its hole before
        // the upper nodes have their turn.
        std::ranges::stable_sort(holes, sortNodes);
        failures = 0;
        for (Node* hole : holes)
            if (!hole->block() && !hole->getTokenFromParent(true))
                ++failures;
    }
}

void Match3RefillLogic::pushBlocks() {
    for (Node* node : settings().nodesList)
        if (node->block() && !node->neighbours().empty())
            node->propagateBlock(node->block());
}

bool Match3RefillLogic::sortNodes(const Node* before, const Node* after) {
    const Point a = before->position();
    const Point b = after->position();
    // Columns run as in Match3LogicManager::sortBlocks, but y runs the other way.
    return a.x != b.x ? a.x > b.x : a.y > b.y;
}

void Match3RefillLogic::removeUnwantedBlocks(BlockList& blocks) {
    std::erase_if(blocks, [](const BlockPtr& block) {
        return !Match3VectorFilters::areDestroyableBlockFilter(block) ||
               block->hasProperty(BlockProperties::MATCH_NONE) || block->hasProperty(BlockProperties::STATIC);
    });
}

void Match3RefillLogic::startAndAwait(std::string_view animationId) {
    // The id is noted and the listener added before the batch starts, so even a batch that ends at
    // once is noticed.
    _awaitedAnimations.emplace(animationId);
    engine().eventDispatcher().addListener(AnimationEvent::ANIMATION_BATCH_COMPLETE, this,
                                           &Match3RefillLogic::onBatchComplete);
    settings().animationController().startBatch();
}

void Match3RefillLogic::onBatchComplete(const AnimationEvent& event) {
    // Other parts of the game run batches too; an id not awaited here is none of the refill's
    // business.
    if (_awaitedAnimations.erase(event.animationId) == 0)
        return;
    // Only the refill's own locks are lifted: a node may be held by a swap or a destruction by now.
    if (event.animationId == AnimationID::DROP_ANIMATION)
        for (const BlockPtr& block : std::exchange(_landingBlocks, {}))
            if (block->isOnNode())
                block->parentNode()->setLocked(false);
    engine().send(Match3LogicEvent::REFILL_ANIMATION_COMPLETE);
}

void Match3RefillLogic::findGroupsAfterRefill() {
    // During a shuffle the blocks are between places, and findGroupsAfterShuffle reports once they
    // have settled.
    if (settings().lockMatching || _isShuffling)
        return;
    GroupList groups = settings().logicManager().retrieveGroups(settings().minimumGroupSize);
    if (!groups.empty()) {
        ++settings().chainCouter;
        // The sound proxy is held weakly and may be gone, in which case the match stays silent.
        if (const auto sounds = settings().soundProxy.lock())
            sounds->playSound(ISoundProxy::MATCH);
        engine().requestDestruction(std::move(groups), true);
    } else if (checkIfBoardIsFull()) {
        engine().send(Match3LogicEvent::NO_GROUPS_AND_REFILLS);
    } else {
        propagateAndRefill();
    }
}

bool Match3RefillLogic::checkIfBoardIsFull() const {
    // Full means that no hole can still pull a block, so a board with holes nothing can reach
    // counts as full.
    return std::ranges::none_of(fillableNodes(), &Node::canPullToken);
}

void Match3RefillLogic::shuffle() {
    // The flag is set and tested in one step, so a second call during a shuffle does nothing.
    if (std::exchange(_isShuffling, true))
        return;
    BlockList doomed = exchangeInRandomPairs();
    engine().eventDispatcher().addListener(AnimationEvent::ALL_ANIMATIONS_COMPLETE, this,
                                           &Match3RefillLogic::findGroupsAfterShuffle);
    settings().animationController().startBatch();
    // With nothing to animate, no completion event would come to end the shuffle, so it is ended
    // here.
    if (!settings().animationController().anyAnimationInProgress())
        findGroupsAfterShuffle();
    else if (!doomed.empty())
        engine().requestDestruction({std::move(doomed)});
}

BlockList Match3RefillLogic::exchangeInRandomPairs() {
    NodeList nodes = filtered(settings().nodesList, [](const Node* node) {
        return node->block() && !node->block()->hasProperty(BlockProperties::STATIC);
    });
    const auto takeOne = [&](bool fromTheEnd) {
        const auto last = static_cast<int>(nodes.size()) - 1;
        // The draw is rounded to an index: with five nodes and a random value of 0.3, 0.3 * 4 =
        // 1.2 gives 1, which is index 1 from the front or index 3 from the end. The list must not
        // be empty.
        const int drawn = toInt(roundHalfUp(settings().randomGenerator->random() * last));
        Node* const node = nodes[fromTheEnd ? last - drawn : drawn];
        // Removing the node keeps it from being drawn for a second pair.
        std::erase(nodes, node);
        return node;
    };

    BlockList doomed;
    while (!nodes.empty()) {
        Node* const first = takeOne(false);
        // With an odd number of nodes the last one has no partner, and its block stays where it
        // is.
        if (nodes.empty())
            break;
        Node* const second = takeOne(true);
        quickSwap(*first, *second);
        for (const BlockPtr& block : {second->block(), first->block()}) {
            if (block->hasProperty(BlockProperties::DESTROY_BY_SHUFFLE)) {
                // The block is to be destroyed after the shuffle, so its protection has to go
                // first.
                block->removeProperty(BlockProperties::INDESTRUCTIBLE);
                doomed.push_back(block);
            }
            // Runs after the exchange, so coordinates() already gives the place to travel to.
            settings().animationController().shuffleAnimation(block, block->coordinates());
        }
    }
    return doomed;
}

void Match3RefillLogic::findGroupsAfterShuffle() {
    // Cleared before the event is sent, so that whoever answers NO_SOLUTION can start another
    // shuffle straight away.
    _isShuffling = false;
    engine().eventDispatcher().removeListeners(AnimationEvent::ALL_ANIMATIONS_COMPLETE, this);
    // While a hole can still be filled, new blocks may bring a move, so the missing move counts
    // only on a full board.
    const bool stuck = checkIfBoardIsFull() && !hasMove();
    engine().send(stuck ? Match3LogicEvent::NO_SOLUTION : Match3LogicEvent::REFILL_ANIMATION_COMPLETE);
}

void Match3RefillLogic::clean() {
    // A batch that ends after this finds its id gone and is ignored.
    _awaitedAnimations.clear();
    _landingBlocks.clear();
}

} // namespace minigames
