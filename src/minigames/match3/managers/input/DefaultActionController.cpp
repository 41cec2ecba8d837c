/*
 * Turns touches into swap requests. A touch that begins on a selectable block selects it or, if
 * another is already selected, tries to swap the two; movement on the stage swaps the selected
 * block with the neighbour the pointer heads for. Both gestures end in trySwap, which drops the
 * selection before it asks the engine for anything. The selection, the start point, the last
 * pointer and the pressed flag carry a gesture from one event to the next, so whatever ends a
 * selection must also reset the start point.
 */
#include "minigames/match3/managers/input/DefaultActionController.h"

#include "minigames/match3/BoardSwitches.h"
#include "minigames/match3/Match3.h"
#include "platform/display/Stage.h"

#include <cmath>

using namespace platform;

namespace minigames {
namespace {

// The pointer must travel further than this; a swipe of exactly 20 does not count yet.
constexpr double SWIPE_DISTANCE = 20;

/// Whether two directions differ by less than 45 degrees. Without trigonometry, so that exactly 45 is never less.
bool pointsTowards(Point swipe, Point direction) {
    // Dot product against cross product: a swipe of (30, 10) towards (1, 0) gives 30 along and 10
    // aside and passes, while (20, 20) gives 20 and 20 and fails. A zero vector on either side
    // fails too.
    const double along = swipe.x * direction.x + swipe.y * direction.y;
    const double aside = swipe.x * direction.y - swipe.y * direction.x;
    return along > std::abs(aside);
}

bool standsFree(const Block& block) {
    return block.parentNode() && !block.parentNode()->locked();
}

bool canBeMoved(const BlockPtr& block) {
    return block && standsFree(*block) && !block->hasProperty(BlockProperties::BLOCK_MOVEMENT);
}

} // namespace

void DefaultActionController::makeClickable(const BlockList& blocks) {
    _pressed = false;
    for (const BlockPtr& block : blocks) {
        // A static block gets no listener, so a tap can neither select it nor name it as a
        // partner.
        if (block->hasProperty(BlockProperties::STATIC))
            continue;
        unselect(block);
        block->setTouchable(true);
        block->addListener(TouchEvent::TOUCH, this, &DefaultActionController::onBlockTouch);
    }
    // The layer may not be on a stage yet; taps are then still listened for, but no swipe is.
    if (Stage* stage = settings().displayManager().layer()->stage())
        stage->addListener(TouchEvent::TOUCH, this, &DefaultActionController::onStageTouch);
}

void DefaultActionController::makeUnclickable(const BlockList& blocks, bool force) {
    // The selection ends even when the early return below leaves the listeners in place.
    unselect(_selected);
    if (_noBlockingLogic && !force)
        return;
    stopListeningToStage();
    for (const BlockPtr& block : blocks) {
        block->setTouchable(false);
        block->removeListeners(this);
    }
}

void DefaultActionController::clean() {
    stopListeningToStage();
    // The member is emptied before the block is cleaned, so nothing called from there finds a
    // half-cleaned selection.
    if (_selected)
        std::exchange(_selected, nullptr)->clean();
    _startPoint.reset();
}

void DefaultActionController::stopListeningToStage() {
    Stage::instance().removeListeners(this);
}

void DefaultActionController::onBlockTouch(const TouchEvent& touch) {
    if (_locked)
        return;
    if (touch.phase() == TouchPhase::Began)
        press(shared(static_cast<Block*>(touch.currentTarget())));
    else if (touch.phase() == TouchPhase::Ended)
        _pressed = false;
}

void DefaultActionController::onStageTouch(const TouchEvent& touch) {
    if (_locked || touch.phase() == TouchPhase::Ended)
        return;
    // At the start of a touch both points are the same, so trySwipe measures 0 and does nothing.
    if (touch.phase() == TouchPhase::Began)
        _startPoint = touch.position();
    _lastPointer = touch.position();
    trySwipe(_lastPointer);
}

void DefaultActionController::press(const BlockPtr& block) {
    _pressed = true;
    if (!block->selectable())
        return;
    Match3LogicEvent interaction(Match3LogicEvent::USER_INTERACTION);
    interaction.block = block;
    engine().eventDispatcher().dispatch(interaction);

    if (_selected)
        trySwap(block, _selected);
    else
        select(block);
}

void DefaultActionController::select(const BlockPtr& block) {
    if (!canBeMoved(block) || !block->selectable())
        return;
    // trySwap may have just reset the start point. Without a new one, trySwipe would refuse this
    // block until the next touch begins.
    _startPoint = _lastPointer;
    block->select();
    _selected = block;
}

void DefaultActionController::unselect(BlockPtr block) {
    if (!block)
        return;
    _startPoint.reset();
    block->unSelect();
    // The selection ends whichever block this is; one that was merely forgotten would go on glowing, frozen.
    if (_selected)
        std::exchange(_selected, nullptr)->unSelect();
}

// Both blocks are taken by value because callers pass _selected itself, which unselect sets to
// null; a reference would leave partner empty for the checks that follow. Touching the selected
// block again merely ends its selection, and a movable block that is no neighbour becomes the new
// selection.
void DefaultActionController::trySwap(BlockPtr touched, BlockPtr partner) {
    unselect(partner);
    if (touched == partner)
        return;
    if (!canBeMoved(touched) || !canBeMoved(partner))
        unselect(touched);
    else if (areSwapNeighbours(*touched, *partner))
        engine().requestSwap(touched, partner);
    else
        select(touched);
}

void DefaultActionController::trySwipe(Point pointer) {
    // A tapped block stays selected after the finger is lifted, so _pressed is needed to keep a
    // drag that began beside the blocks from swapping it.
    if (!_pressed || !_selected || !_selected->selectable() || !standsFree(*_selected) || !_startPoint)
        return;
    const Point swipe = pointer - *_startPoint;
    if (swipe.length() <= SWIPE_DISTANCE)
        return;

    const Node& node = *_selected->parentNode();
    const auto target = std::ranges::find_if(node.neighbours(), [&](const Node* neighbour) {
        return !neighbour->locked() && neighbour->block() && !neighbour->block()->isFrozen() &&
               pointsTowards(swipe, neighbour->position() - node.position()) &&
               areSwapNeighbours(*_selected, *neighbour->block());
    });
    // trySwap clears the selection, so the rest of the same drag cannot cause a second swap.
    if (target != node.neighbours().end())
        trySwap((*target)->block(), _selected);
}

bool DefaultActionController::areSwapNeighbours(const Block& a, const Block& b) const {
    const Path* path = settings().logicManager().getPathBetweenNodes(a.parentNode(), b.parentNode());
    // Under either free-move switch the path no longer matters, and two tapped blocks may be far
    // apart. A swipe still looks among the node's neighbours alone.
    return (path && path->swapAndMatch) || BoardSwitches::instance().MODE_FREE_MOVES || settings().freeMoves;
}

} // namespace minigames
