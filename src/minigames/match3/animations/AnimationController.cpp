/*
 * Queues block movements and starts them as a batch, each as a copy of the prototype that the
 * factory holds for its kind. A started copy stays in _running until its completion event arrives.
 * It then moves to _finished if it still has a block, and the last one of its kind triggers
 * announce. Prototypes must be registered before startBatch, or start throws.
 */
#include "minigames/match3/animations/AnimationController.h"

#include "minigames/match3/Match3Settings.h"
#include "minigames/match3/animations/AnimationEvent.h"
#include "minigames/match3/errors/InitializationErrors.h"
#include "minigames/match3/interfaces/IGameEngine.h"

#include <algorithm>

using namespace platform;

namespace minigames {

AnimationController::AnimationController(IEngineSettings& settings, std::string_view horizontalSequence,
                                         std::string_view verticalSequence)
    : _settings(settings), _horizontalSequence(horizontalSequence), _verticalSequence(verticalSequence) {}

void AnimationController::dropAnimation(BlockPtr target, Point destination, std::vector<Point> via) {
    // The 1 is the alpha the block fades to; swaps and shuffles leave alpha alone.
    _currentBatch.push_back({AnimationID::DROP_ANIMATION, std::move(target), {destination, 1, std::move(via)}});
}

void AnimationController::initialDropAnimation(BlockPtr target, Point destination) {
    _currentBatch.push_back({AnimationID::INITIAL_DROP_ANIMATION, std::move(target), {destination, 1}});
}

void AnimationController::swapAnimation(BlockPtr target, Point destination) {
    _currentBatch.push_back({AnimationID::SWAP_ANIMATION, std::move(target), {destination}});
}

void AnimationController::shuffleAnimation(BlockPtr target, Point destination) {
    _currentBatch.push_back({AnimationID::SHUFFLE_ANIMATION, std::move(target), {destination}});
}

void AnimationController::startBatch() {
    // The queue is emptied first, so anything requested while these start belongs to the next
    // batch.
    const std::vector<Request> batch = std::exchange(_currentBatch, {});
    for (auto request = batch.begin(); request != batch.end(); ++request) {
        // Only a later request of the same kind can replace this one. With TOP_TO_BOTTOM, two
        // queued drops of a block thus start one animation, the second. A drop followed by a swap
        // starts both, and the swap then makes the drop give way.
        const bool replaced = std::any_of(request + 1, batch.end(), [&](const Request& later) {
            return later.target == request->target && later.id == request->id && supersedes(later.id, request->id);
        });
        if (!replaced)
            start(*request);
    }
}

// A different kind always takes over. The same kind does so only for drops in TOP_TO_BOTTOM order.
bool AnimationController::supersedes(std::string_view laterId, std::string_view earlierId) const {
    return laterId != earlierId ||
           (laterId == AnimationID::DROP_ANIMATION && _verticalSequence == AnimationSequence::TOP_TO_BOTTOM);
}

void AnimationController::start(const Request& request) {
    const AnimationPtr prototype = _factory.getAnimationPrototype(request.id);
    if (!prototype)
        throw InitializationError::missing(request.id);
    // The old movement must let go before the copy is made, so that two tweens do not write to one
    // block. The loop is not disturbed, because an abandoned animation leaves _running only when
    // its event comes on a later tick.
    for (const AnimationPtr& running : _running)
        if (running->target() == request.target && supersedes(request.id, running->id()))
            running->abandon();

    const AnimationPtr animation = prototype->getAnimation(request.target, request.properties);
    _running.push_back(animation);
    animation->addListener(AnimationEvent::ANIMATION_COMPLETE, this, &AnimationController::onAnimationComplete);
    animation->start();
}

void AnimationController::stopAnimationsOf(const Block& block) {
    std::erase_if(_currentBatch, [&](const Request& request) { return request.target.get() == &block; });
    // Abandoned animations still count as running until the next tick, so their kind is announced
    // even if no other block moves.
    for (const AnimationPtr& running : _running)
        if (running->target().get() == &block)
            running->abandon();
}

bool AnimationController::isQueued(std::string_view id) const {
    return std::ranges::find(_currentBatch, id, &Request::id) != _currentBatch.end();
}

bool AnimationController::isRunning(std::string_view id) const {
    return std::ranges::find(_running, id, &Animation::id) != _running.end();
}

void AnimationController::onAnimationComplete(const Event& event) {
    event.target()->removeListeners(this);
    const auto found = std::ranges::find(_running, event.target(), &AnimationPtr::get);
    if (found == _running.end())
        throw std::logic_error("Animation running wild, yo!");
    // This copy keeps the animation alive after the erase below.
    const AnimationPtr animation = *found;
    _running.erase(found);

    // An abandoned animation has no target. It is left out of the finished list but can still be
    // the last of its kind. If three swaps run and one is abandoned, the announcement comes after
    // all three have ended and lists two.
    if (animation->target())
        _finished[animation->id()].push_back(animation);
    if (!isRunning(animation->id()))
        announce(animation->id());
}

void AnimationController::announce(const std::string& id) {
    EventDispatcher& dispatcher = _settings.engine()->eventDispatcher();
    // The list is taken out first, because a listener may start the next batch of this kind.
    const AnimationEvent batchComplete(id, std::exchange(_finished[id], {}));
    dispatcher.dispatch(batchComplete);
    // Cleaning waits until the listeners are done, so they can still read each target and its
    // properties.
    std::ranges::for_each(batchComplete.animations, &Animation::clean);
    // Asked only now, since a listener that started new movements keeps the board busy and holds
    // this event back.
    if (!anyAnimationInProgress())
        dispatcher.dispatch(AnimationEvent::ALL_ANIMATIONS_COMPLETE);
}

// Stops everything without announcing it. The prototypes go too, so they must be registered again
// before the next batch.
void AnimationController::clean() {
    std::ranges::for_each(std::exchange(_running, {}), &Animation::clean);
    _currentBatch.clear();
    _finished.clear();
    _factory.clean();
}

} // namespace minigames
