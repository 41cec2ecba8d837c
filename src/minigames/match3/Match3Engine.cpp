/*
 * Drives a move from the swap to the refill through events rather than waiting. swapBlocks()
 * queues the swap and starts its animation; when that batch ends, validateSwap() gives the move to
 * an observer, asks for the matched groups to be destroyed, or sends the blocks back.
 * destroyBlocks() starts an animation for each block that is left after filtering and armor, and
 * the last of them to end starts the refill. The settings must be set before init(), and listeners
 * may clean the board in the middle of a call.
 */
#include "minigames/match3/Match3Engine.h"

#include "minigames/match3/Match3.h"
#include "minigames/match3/animations/AnimationController.h"
#include "minigames/match3/animations/AnimationEvent.h"
#include "minigames/match3/data/Swap.h"
#include "minigames/match3/errors/InitializationErrors.h"
#include "minigames/match3/events/TutorialEvent.h"
#include "minigames/match3/utils/LevelClock.h"
#include "minigames/match3/utils/Lists.h"
#include "platform/core/FrameLoop.h"
#include "zun/event/GameEventDispatcher.h"

using namespace platform;

namespace minigames {
namespace {

constexpr double REPLACEMENT_FADE_SECONDS = 0.2;

// isOnNode() is tested before parentNode() is followed, so a block without a node is refused
// rather than dereferenced. A swap back ignores locks and selectability, but a STATIC block or one
// that has left its node still stops it.
bool refusesSwap(const BlockPtr& block, bool swapBack) {
    if (!block || !block->isOnNode() || block->hasProperty(BlockProperties::STATIC))
        return true;
    return !swapBack && (block->parentNode()->locked() || !block->selectable());
}

/// The group of the first swapped block points the way that block moved; every other group the opposite way.
void setSwapDirections(const GroupList& groups, const BlockList& swapped) {
    // The blocks have changed places by now, so the second one stands where the first began. If
    // the first went from (2,3) to (3,3), this is (3,3) - (2,3) = (1,0). The next line divides by
    // the length, which makes a longer move a unit step too.
    const Point moved = swapped[0]->coordinates() - swapped[1 % swapped.size()]->coordinates();
    const Point direction = moved * (1 / moved.length());
    for (const BlockList& group : groups) {
        const Point groupDirection = contains(group, swapped[0]) ? direction : direction * -1;
        for (const BlockPtr& block : group)
            block->setSwapDirection(groupDirection);
    }
}

/// A second destruction of a block would never complete, and the refill would wait for it for ever.
void removeBlocksBeingDestroyed(GroupList& groups) {
    for (BlockList& group : groups)
        std::erase_if(group, [](const BlockPtr& block) { return !block || !block->destroyable(); });
}

/// A group that repeats a block goes whole.
void removeDuplicateGroups(GroupList& groups) {
    // One set serves all groups, so the earlier group wins: of {A,B,C} and {C,D,E} the second is
    // dropped, and D and E stay on the board.
    std::set<BlockPtr> seen;
    GroupList kept;
    for (BlockList& group : groups)
        if (std::ranges::all_of(group, [&seen](const BlockPtr& block) { return seen.insert(block).second; }))
            kept.push_back(std::move(group));
    groups = std::move(kept);
}

Match3LogicEvent destructionEvent(std::string_view type, const GroupList& groups, bool byMatch) {
    Match3LogicEvent event(type);
    event.destroyedBlockGroups = groups;
    event.destroyedByMatch = byMatch;
    for (const BlockList& group : groups)
        append(event.destroyedBlocks, group);
    return event;
}

} // namespace

// Throws while no settings have been set. The other methods use _settings directly and rely on
// init() having passed this check.
IEngineSettings& Match3Engine::engineSettings() const {
    if (!_settings)
        throw InitializationError::missing("engineSettings");
    return *_settings;
}

void Match3Engine::setEngineSettings(std::shared_ptr<IEngineSettings> settings) {
    _settings = std::move(settings);
    // The engine shares ownership of the settings while they point back with a plain pointer, so
    // the two do not keep each other alive. The settings must not be null.
    _settings->setEngine(this);
}

void Match3Engine::init() {
    engineSettings().displayManager().init();
    _settings->userActionController().init();
    _eventDispatcher.addListener(AnimationEvent::ANIMATION_BATCH_COMPLETE, this, &Match3Engine::onBatchComplete);
}

void Match3Engine::clean() {
    // A listener may call clean() while methods of this engine are still on the stack; this keeps
    // the engine alive until they have returned.
    FrameLoop::instance().keepUntilFrameEnd(shared(this));
    _eventDispatcher.removeAllListeners();
    _pendingSwaps.clear();
    // The list is emptied before the first block is cleaned, so isDestroying() is already false
    // and nothing that a block sets off can disturb the loop.
    std::ranges::for_each(std::exchange(_destroyInProgress, {}), &Block::clean);
    if (_settings)
        _settings->clean();
}

void Match3Engine::fillBoard() {
    // Registered before initFill(), so that the event finds its listener however soon the drop
    // ends.
    _eventDispatcher.addListener(Match3LogicEvent::REFILL_ANIMATION_COMPLETE, this,
                                 &Match3Engine::onInitialDropComplete);
    _settings->refillLogic().initFill();
    // The loop runs over a copy, so an observer may add or remove observers while it is being
    // called.
    for (const auto& observer : std::vector(_settings->destroyObservers))
        observer->onInitFill();
}

void Match3Engine::onInitialDropComplete() {
    // Without this, a later refill that sends the same event would announce the first fill again.
    _eventDispatcher.removeListeners(Match3LogicEvent::REFILL_ANIMATION_COMPLETE, this);
    send(Match3LogicEvent::BOARD_FILL_COMPLETE);
}

// Each block moves to the node of the next one and the last to that of the first: two blocks trade
// places, three go round in a ring. True means that the swap has started, not that it matched; the
// result comes with the end of the animation.
bool Match3Engine::swapBlocks(BlockList blocks, bool swapBack, bool withMatching) {
    const auto refuses = [swapBack](const BlockPtr& block) { return refusesSwap(block, swapBack); };
    if (blocks.empty() || std::ranges::any_of(blocks, refuses)) {
        send(Match3LogicEvent::NO_MATCH_AFTER_SWAP);
        return false;
    }
    const bool byPlayer = !swapBack && withMatching;
    if (byPlayer) {
        zun::GameEventDispatcher::instance().dispatch(AnimationEvent::RESET_HINT);
        _eventDispatcher.dispatch(TutorialEvent(TutorialEvent::SWAP_START));
    }
    // A listener may have cleaned the board.
    if (!std::ranges::all_of(blocks, &Block::isOnNode))
        return false;

    _pendingSwaps.push_back({blocks, byPlayer});
    AnimationController& animations = _settings->animationController();
    // The targets are read while the blocks still name their old nodes, so this has to come before
    // the logic manager swaps them.
    for (std::size_t index = 0; index < blocks.size(); ++index)
        animations.swapAnimation(blocks[index], blocks[(index + 1) % blocks.size()]->parentNode()->position());
    _settings->displayManager().disableDisplay();
    std::ranges::for_each(_settings->logicManager().blockList(), &Block::unSelect);
    animations.startBatch();
    _settings->logicManager().swapBlocks(blocks);
    return true;
}

// Batches of other animations are ignored. The queue is emptied first because finishSwap() may
// queue a swap back, which has to wait for its own batch and must not grow the list being walked.
void Match3Engine::onBatchComplete(const AnimationEvent& event) {
    if (event.animationId == AnimationID::SWAP_ANIMATION)
        for (const PendingSwap& swap : std::exchange(_pendingSwaps, {}))
            finishSwap(swap);
}

// A player's swap that fails is not over here: validateSwap() has sent the blocks back, and that
// second swap arrives without matching and reports the end of the move.
void Match3Engine::finishSwap(const PendingSwap& swap) {
    validateSwap(swap.blocks, swap.withMatching);
    if (swap.withMatching)
        _eventDispatcher.dispatch(TutorialEvent(TutorialEvent::SWAP_COMPLETE));
    else
        completeWithoutMatch();
}

void Match3Engine::validateSwap(const BlockList& blocks, bool withMatching) {
    _settings->displayManager().enableDisplay();
    // A block that was destroyed on its way leaves its node to the destruction, and cannot go back.
    const BlockList arrived = filtered(blocks, &Block::isOnNode);
    const bool allArrived = arrived.size() == blocks.size();
    for (const BlockPtr& block : arrived)
        block->parentNode()->setLocked(false);

    // The search comes before the observers are asked, so the blocks in the groups already have
    // their swap directions by then.
    GroupList groups = findGroupsAfterSwap(blocks, withMatching);
    if (allArrived && offerSwapToObservers(blocks))
        return;
    if (!groups.empty()) {
        Match3LogicEvent match(Match3LogicEvent::BLOCKS_MATCH_AFTER_SWAP);
        match.blocksToSwap = blocks;
        _eventDispatcher.dispatch(match);
        return requestDestruction(std::move(groups), true);
    }
    send(Match3LogicEvent::NO_MATCH_AFTER_SWAP);
    // Once a swap back has started, finishSwap() completes the move after its animation. The move
    // is completed here only if the blocks cannot go back, and not for a swap without matching,
    // which would then be reported twice.
    if (withMatching && !(allArrived && swapBlocks(blocks, true)))
        completeWithoutMatch();
}

void Match3Engine::completeWithoutMatch() {
    send(Match3LogicEvent::SWAP_COMPLETE_NO_MATCH);
    // The swap's locks may have held up a refill, which nobody else would try again.
    if (!_settings->refillLogic().checkIfBoardIsFull())
        _settings->refillLogic().propagateAndRefill();
}

GroupList Match3Engine::findGroupsAfterSwap(const BlockList& blocks, bool withMatching) {
    // MATCH_NONE is lifted from these blocks for the group search alone. Properties are counted,
    // so taking one away and adding one afterwards restores the count. Without matching the list
    // is empty and nothing is lifted.
    const BlockList awakened = filtered(blocks, [withMatching](const BlockPtr& block) {
        return withMatching && block->hasProperty(BlockProperties::MATCH_IF_SWAP);
    });
    for (const BlockPtr& block : awakened)
        block->removeProperty(BlockProperties::MATCH_NONE);
    const GroupList groups = _settings->logicManager().retrieveGroups(_settings->minimumGroupSize);
    for (const BlockPtr& block : awakened)
        block->addProperty(BlockProperties::MATCH_NONE);
    setSwapDirections(groups, blocks);
    return groups;
}

bool Match3Engine::offerSwapToObservers(const BlockList& blocks) {
    const auto observers = _settings->swapObserversList;
    // The first observer that accepts the swap ends the search; those after it are not asked.
    if (std::ranges::none_of(observers, [&](const auto& observer) { return observer->checkSwap(blocks); }))
        return false;
    send(Match3LogicEvent::OBSERVERS_UPDATE);
    // Groups that are on the board now are handled as a cascade step, not as a match of the swap,
    // so they raise the chain counter.
    if (_settings->logicManager().hasGroups()) {
        _settings->refillLogic().findGroupsAfterRefill();
        ++_settings->chainCouter;
    }
    return true;
}

// Changes the caller's groups. They are filtered before the observers see them and again
// afterwards, since observers may add null blocks or blocks already being destroyed. Armor comes
// after the duplicates are gone, so a block loses one level per call at most.
void Match3Engine::destroyBlocks(GroupList& groups, bool byMatch) {
    removeBlocksBeingDestroyed(groups);
    for (const auto& observer : std::vector(_settings->destroyObservers))
        observer->concatExtraBlocks(groups, byMatch);
    removeBlocksBeingDestroyed(groups);
    removeDuplicateGroups(groups);
    for (BlockList& group : groups)
        applyArmor(group);

    const Match3LogicEvent destroying = destructionEvent(Match3LogicEvent::DESTROYING_BLOCKS, groups, byMatch);
    _eventDispatcher.dispatch(destroying);
    if (destroying.destroyedBlocks.empty())
        return send(Match3LogicEvent::BLOCK_GROUPS_DESTROYED);
    // A listener to the event above may already have started the destruction of a block, so each
    // is checked again.
    for (const BlockPtr& block : destroying.destroyedBlocks)
        if (block->destroyable())
            beginDestruction(block);
    // Announces that the destructions have been started; the refill still waits for
    // onBlockDestroyed().
    _eventDispatcher.dispatch(destructionEvent(Match3LogicEvent::BLOCK_GROUPS_DESTROYED, groups, byMatch));
}

void Match3Engine::applyArmor(BlockList& group) {
    // Going backwards, an erase shifts only blocks that have been visited. With armor levels {0,
    // 2, 1} the last drops to 0 and the middle one to 1, both leave the group, and only the first
    // is destroyed.
    for (auto index = std::ssize(group) - 1; index >= 0; --index) {
        const BlockPtr block = group[index];
        if (block->armorLevel() < 1)
            continue;
        block->setArmorLevel(block->armorLevel() - 1);
        // The hit that opens the cage does not destroy the block: it still leaves the group below,
        // and the next hit takes it.
        if (block->armorLevel() == 0 && block->hasProperty(BlockProperties::CAGE)) {
            block->removeProperty(BlockProperties::CAGE);
            block->removeProperty(BlockProperties::GHOST);
        }
        if (_settings->objectiveController)
            _settings->objectiveController->updateObjectiveProgress(IObjectiveController::CAGE, {},
                                                                    block->globalCoordinates(), block->destroyDelay());
        group.erase(group.begin() + index);
    }
}

// The listener and the list entry are in place before destroying(), so the end of the animation
// finds both. The node stays locked until then. The block leaves the logic manager's list at once,
// and _destroyInProgress keeps it alive.
void Match3Engine::beginDestruction(const BlockPtr& block) {
    block->addListener(Event::COMPLETE, this, &Match3Engine::onBlockDestroyed);
    _destroyInProgress.push_back(block);
    block->destroying();
    if (Node* node = block->parentNode())
        node->setLocked(true);
    std::erase(_settings->logicManager().blockList(), block);
}

void Match3Engine::onBlockDestroyed(const Event& event) {
    // The event has only a plain pointer, and the erase below may drop the last other owner, so
    // the block is held here.
    const BlockPtr block = shared(static_cast<Block*>(event.target()));
    if (Node* node = block->parentNode())
        node->setLocked(false);
    // The block goes back to the pool; a listener left on it would make its next destruction count
    // twice.
    block->removeListeners(this);
    std::erase(_destroyInProgress, block);
    _settings->blockFactory().returnBlockToPool(block);
    _settings->displayManager().removeBlock(block);
    // With three blocks in progress the first two ends leave 2 and 1 in the list and do nothing
    // more; the third leaves 0 and starts the one refill.
    if (!isDestroying())
        _settings->refillLogic().propagateAndRefill();
}

// True only for a full board without groups that still has a move. False means either that the
// cascade goes on or that NO_SOLUTION has been sent.
bool Match3Engine::validateAfterLastAnimation() {
    if (!boardFullNoGroups()) {
        _settings->refillLogic().findGroupsAfterRefill();
        return false;
    }
    if (hasMove())
        return true;
    send(Match3LogicEvent::NO_SOLUTION);
    return false;
}

bool Match3Engine::hasMove() const {
    const IRefillLogic& refill = _settings->refillLogic();
    // The available swaps are gathered only if validate() finds nothing.
    return refill.validate(_settings->logicManager().blockList(), _settings->minimumGroupSize) ||
           std::ranges::any_of(refill.getAvailableSwaps(), [](const Move& move) {
               return Swap::swapIsAMoveFilter({move.block, move.neighbour});
           });
}

bool Match3Engine::boardFullNoGroups() const {
    return _settings->refillLogic().checkIfBoardIsFull() && !_settings->logicManager().hasGroups();
}

BlockPtr Match3Engine::replaceBlock(BlockPtr oldBlock, std::string_view typeId, bool keepType, bool clickable) {
    Node* const node = oldBlock->parentNode();
    if (!node)
        return nullptr;
    const BlockPtr block = _settings->blockFactory().generateBlock(typeId);
    // Both blocks then share one record, so a property changed through one shows in the other.
    if (keepType)
        block->changeType(oldBlock->blockData());
    node->take(block);
    node->setLocked(false);
    _settings->logicManager().blockList().push_back(block);
    block->setGeneratorId(static_cast<int>(node->id()));

    _settings->displayManager().displayBlock(block);
    block->setAlpha(0);
    levelClock().tween(block, REPLACEMENT_FADE_SECONDS).fadeTo(1);
    if (clickable)
        _settings->userActionController().makeClickable({block});
    // Without a node, the end of the old block's destruction can no longer unlock the node that
    // the new block now holds.
    oldBlock->setParentNode(nullptr);
    return block;
}

BlockPtr Match3Engine::findLatesMoved(const BlockList& blocks) const {
    // An empty list gives null, as max_element() would return an end that must not be
    // dereferenced.
    return blocks.empty() ? nullptr : *std::ranges::max_element(blocks, {}, &Block::order);
}

void Match3Engine::updateCascadeObserers() {
    for (const auto& observer : std::vector(_settings->cascadeObservers))
        observer->update();
}

} // namespace minigames
